// The comparison page in Chromium, opened from the folder: the link fills
// the fields, a bad or crafted link gets the runner's message as text, a
// cancelled comparison leaves nothing, and one run to the end offers the
// same CSV, summary and report as vellmark-lauf with the same options,
// whatever the number of compute workers (arbeiter=N).
//   node versuch_test.mjs VELLMARK-LAUF WEBORDNER
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { browserstarten, dateiabwarten } from './browser.mjs';

const [lauf, webordner] = process.argv.slice(2);
const seite = pathToFileURL(join(webordner, 'versuch.html')).href;

const b = await browserstarten();
test.after(() => b.schliessen());

const bereit = (s) => s.waitForFunction(() => !document.getElementById('startenknopf').disabled, { timeout: 60000 });
const wert = (s, id) => s.$eval(`#${id}`, (e) => (e.type === 'checkbox' || e.type === 'radio' ? e.checked : e.value));
const text = (s, id) => s.$eval(`#${id}`, (e) => e.textContent);

function laufmeldung(argumente) {
  const r = spawnSync(lauf, argumente, { encoding: 'utf8' });
  return r.stderr.split('\n')[0].replace(/^vellmark-lauf: /, '');
}

test('der Link füllt die Felder mit den Namen der Optionen', async () => {
  const s = await b.seiteoeffnen(`${seite}?alle&schichtbeginn=06:00,07:00&laeufe=30&stopp=366:00:00&seed=1&synchron`);
  await bereit(s);
  const erwartet = {
    FIFO_fleissig: true, P321_faul: true, schichtbeginnedit: '06:00,07:00', verkehredit: '100',
    stoppedit: '366:00:00', festelaeuferadio: true, laeufeedit: '30', startwertedit: '1', synchroncheckbox: true,
    einschwingenkeineradio: true, bisgenugradio: false,
  };
  for (const [id, w] of Object.entries(erwartet)) assert.equal(await wert(s, id), w, id);
  assert.equal(await text(s, 'meldung'), '');
  await s.close();
});

test('ein falscher oder böswilliger Link gibt die Meldung des Programms als Text', async () => {
  const faelle = [
    { link: 'laeufe=abc', argumente: ['--stopp', '366:00:00', '--laeufe', 'abc'] },
    { link: 'seed=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&laeufe=3',
      argumente: ['--stopp', '366:00:00', '--seed', '<img src=x onerror=alert(1)>', '--laeufe', '3'] },
    { link: 'schichtbeginn=%3Cscript%3Ealert(1)%3C/script%3E&laeufe=3',
      argumente: ['--stopp', '366:00:00', '--schichtbeginn', '<script>alert(1)</script>', '--laeufe', '3'] },
  ];
  for (const f of faelle) {
    const s = await b.seiteoeffnen(`${seite}?${f.link}`);
    await bereit(s);
    const meldung = laufmeldung(f.argumente);
    assert.notEqual(meldung, '');
    assert.equal((await text(s, 'meldung')).replace(/\.$/, ''), meldung.replace(/\.$/, ''), f.link);
    assert.equal(await s.$$eval('img', (l) => l.length), 0, 'kein Bild aus dem Link');
    assert.equal(await s.$$eval('script', (l) => l.length), 4, 'kein Skript aus dem Link');
    await s.close();
  }
});

test('Szenario: gespeichert, auf neuer Seite geöffnet dieselben Felder; eine schlechte Datei ändert nichts',
  async () => {
    const ordner = mkdtempSync(join(tmpdir(), 'vellmark-versuchsszenario-'));
    try {
      const s = await b.seiteoeffnen(`${seite}?strategie=2&faul&schichtbeginn=05:00,07:00&laeufe=12&seed=3`, ordner);
      await bereit(s);
      await s.click('#szenariospeichernknopf');
      const gespeichert = join(ordner, 'versuch-szenario.txt');
      await dateiabwarten(gespeichert);
      assert.ok(readFileSync(gespeichert, 'utf8').startsWith('Vellmark-Szenario Versuch, Version 1\n'));
      const felder = (seitezu) => seitezu.evaluate(() => Array.from(document.querySelectorAll('#formular input, ' +
        '#formular select')).map((e) => [e.id, e.type === 'checkbox' || e.type === 'radio' ? e.checked : e.value]));
      const vorher = await felder(s);
      // The offered link opens the same experiment.
      const link = await s.$eval('#szenariolink', (e) => e.href);
      const l = await b.seiteoeffnen(link);
      await bereit(l);
      assert.deepEqual(await felder(l), vorher);
      await l.close();

      const t = await b.seiteoeffnen(seite);
      await bereit(t);
      assert.notDeepEqual(await felder(t), vorher);
      await (await t.$('#szenariodatei')).uploadFile(gespeichert);
      await t.waitForFunction(() => document.getElementById('P321_faul').checked &&
        !document.getElementById('FIFO_fleissig').checked);
      assert.deepEqual(await felder(t), vorher);
      const schlecht = join(ordner, 'schlecht.txt');
      writeFileSync(schlecht, 'Vellmark-Szenario Versuch, Version 1\nkonfigurationen = FIFO_fleissig\n' +
        'verkehr = <img src=x>\n');
      await (await t.$('#szenariodatei')).uploadFile(schlecht);
      await t.waitForFunction(() => document.getElementById('meldung').textContent !== '');
      assert.match(await text(t, 'meldung'), /^Das Szenario „schlecht.txt“ wird nicht geöffnet: Zeile 3: Feld „Verkehr“: /);
      assert.equal(await t.$$eval('img', (e) => e.length), 0);
      assert.deepEqual(await felder(t), vorher);
      await s.close();
      await t.close();
    } finally {
      rmSync(ordner, { recursive: true, force: true });
    }
  });

test('ein falsches Feld wird mit seinem Namen abgelehnt, nichts beginnt', async () => {
  const s = await b.seiteoeffnen(`${seite}?laeufe=3&stopp=10:00:00`);
  await bereit(s);
  await s.$eval('#verkehredit', (e) => { e.value = '0'; });
  await s.click('#startenknopf');
  await s.waitForFunction(() => document.getElementById('meldung').textContent !== '', { timeout: 60000 });
  const meldung = laufmeldung(['--stopp', '10:00:00', '--laeufe', '10', '--verkehr', '0']);
  assert.equal(await text(s, 'meldung'), `Feld „Verkehr“: ${meldung}`);
  assert.equal(await s.evaluate(() => document.activeElement.id), 'verkehredit');
  await bereit(s);
  await s.close();
});

test('abbrechen, dann bis zum Ende: dieselben Dateien wie vellmark-lauf', async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'vellmark-versuch-'));
  try {
    const optionen = ['--alle', '--schichtbeginn', '06:00,07:00', '--laeufe', '4', '--stopp', '40:00:00', '--seed', '7',
      '--synchron'];
    const s = await b.seiteoeffnen(`${seite}?alle&schichtbeginn=06:00,07:00&laeufe=4&stopp=40:00:00&seed=7&synchron`,
      ordner);
    await bereit(s);
    // Long enough to be cancelled while it runs: typed into the field.
    await s.$eval('#laeufeedit', (e) => { e.value = ''; });
    await s.type('#laeufeedit', '5000');
    await s.click('#startenknopf');
    await s.waitForFunction(() => / von 60000 Läufen/.test(document.getElementById('zustandlabel').textContent),
      { timeout: 60000 });
    await s.click('#abbrechenknopf');
    assert.equal(await text(s, 'zustandlabel'), 'Abgebrochen; es wurde nichts geschrieben.\nStartwert: 7');
    assert.equal(await s.$eval('#csvspeichernknopf', (e) => e.disabled), true);
    assert.equal(await text(s, 'tabellentext'), '');
    await bereit(s);
    await s.$eval('#laeufeedit', (e) => { e.value = '4'; });
    await s.click('#startenknopf');
    await s.waitForFunction(() => !document.getElementById('csvspeichernknopf').disabled, { timeout: 300000 });
    assert.match(await text(s, 'zustandlabel'), /^Fertig: 48 Läufe in .*\nStartwert: 7$/);
    const tabelle = execFileSync(lauf, [...optionen, '--csv', join(ordner, 'l.csv'), '--zusammenfassung',
      join(ordner, 'l-z.csv'), '--bericht', join(ordner, 'l.html')], { encoding: 'utf8' });
    // The page's result text begins with the runner's verdict and ends with the procedure.
    const urteil = tabelle.match(/\nUrteil: (.*)\n$/);
    assert.ok(urteil, 'the runner prints a verdict');
    const ergebnis = await text(s, 'ergebnislabel');
    assert.ok(ergebnis.startsWith(urteil[1] + '\n'), ergebnis);
    assert.match(ergebnis, /\nVerfahren: [^\n]*--laeufe 4[^\n]*$/);
    assert.equal(await text(s, 'tabellentext'), tabelle);
    // The result table: a row per point in the points' order, the point with
    // the smallest mean waiting time in the runner's summary marked best,
    // and a click on a head sorts by the figures behind it (again: reversed).
    const zusammenfassung = readFileSync(join(ordner, 'l-z.csv'), 'utf8').trim().split('\n').map((z) => z.split(','));
    const spalte = (name) => zusammenfassung[0].indexOf(name);
    const punkte = zusammenfassung.slice(1).map((z) => ({
      name: `${z[spalte('Konfiguration')]} ${z[spalte('Schichtbeginn')]}`, mwz: Number(z[spalte('mwzall')]) }));
    const zeilennamen = () => s.$$eval('#ergebnistabelle tbody tr', (z) => z.map((r) => r.cells[0].textContent));
    const bestername = () => s.$eval('#ergebnistabelle tr.bester', (r) => r.cells[0].textContent);
    assert.deepEqual(await zeilennamen(), punkte.map((p) => p.name));
    const kleinstes = punkte.reduce((a, p) => (p.mwz < a.mwz ? p : a));
    assert.equal(await bestername(), kleinstes.name);
    const ziel = await s.$$eval('#ergebnistabelle th', (k) => k.findIndex((th) => /Wartezeit \(See\)/.test(th.textContent)));
    assert.ok(ziel > 0);
    await s.click(`#ergebnistabelle th:nth-child(${ziel + 1}) button`);
    assert.equal((await zeilennamen())[0], kleinstes.name);
    const aufsteigend = [...punkte].sort((a, b) => a.mwz - b.mwz).map((p) => p.name);
    assert.deepEqual(await zeilennamen(), aufsteigend);
    await s.click(`#ergebnistabelle th:nth-child(${ziel + 1}) button`);
    assert.equal((await zeilennamen()).at(-1), kleinstes.name);
    for (const [knopf, name, vergleich] of [['csvspeichernknopf', 'vergleich.csv', 'l.csv'],
      ['zusammenfassungspeichernknopf', 'zusammenfassung.csv', 'l-z.csv'], ['berichtspeichernknopf', 'bericht.html', 'l.html']]) {
      await s.click(`#${knopf}`);
      await dateiabwarten(join(ordner, name));
      assert.ok(readFileSync(join(ordner, name)).equals(readFileSync(join(ordner, vergleich))), name);
    }
    // The report in the page is the same, in a frame that runs nothing.
    assert.equal(await s.$eval('#berichtrahmen', (e) => e.getAttribute('sandbox')), '');
    assert.equal(await s.$eval('#berichtrahmen', (e) => e.srcdoc), readFileSync(join(ordner, 'l.html'), 'utf8'));
    await s.close();
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test('auf einem und auf drei Rechenarbeitern dieselben Dateien wie vellmark-lauf', async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'vellmark-versuch-arbeiter-'));
  try {
    // The automatic warm-up's pilots, the selection's rounds and the
    // confirmation runs: each a batch the coordinator hands out.
    const link = 'schichtbeginn=06:00,07:00&stopp=60:00:00&einschwingen=auto&bester=3&hoechstens=80&seed=3';
    execFileSync(lauf, ['--schichtbeginn', '06:00,07:00', '--stopp', '60:00:00', '--einschwingen', 'auto', '--bester',
      '3', '--hoechstens', '80', '--seed', '3', '--csv', join(ordner, 'l.csv'), '--zusammenfassung',
      join(ordner, 'l-z.csv')]);
    for (const zahl of [1, 3]) {
      const unter = join(ordner, String(zahl));
      mkdirSync(unter);
      const s = await b.seiteoeffnen(`${seite}?${link}&arbeiter=${zahl}`, unter);
      await bereit(s);
      assert.equal(await text(s, 'meldung'), '');
      assert.equal(await wert(s, 'einschwingenautoradio'), true);
      await s.click('#startenknopf');
      await s.waitForFunction(() => !document.getElementById('csvspeichernknopf').disabled, { timeout: 600000 });
      for (const [knopf, name, vergleich] of [['csvspeichernknopf', 'vergleich.csv', 'l.csv'],
        ['zusammenfassungspeichernknopf', 'zusammenfassung.csv', 'l-z.csv']]) {
        await s.click(`#${knopf}`);
        await dateiabwarten(join(unter, name));
        assert.ok(readFileSync(join(unter, name)).equals(readFileSync(join(ordner, vergleich))), `${name}, ${zahl}`);
      }
      await s.close();
    }
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test('eine falsche Zahl der Rechenarbeiter im Link gibt eine Meldung als Text', async () => {
  for (const falsch of ['0', '17', 'drei', '%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E']) {
    const s = await b.seiteoeffnen(`${seite}?laeufe=7&arbeiter=${falsch}`);
    await bereit(s);
    assert.match(await text(s, 'meldung'), /^Die Zahl der Rechenarbeiter \(arbeiter\)/, falsch);
    // The link is refused as a whole: the fields keep their start values.
    assert.equal(await wert(s, 'laeufeedit'), '30', falsch);
    assert.equal(await s.$$eval('img', (l) => l.length), 0, 'kein Bild aus dem Link');
    await s.close();
  }
});

test('keine Fehler auf der Konsole', () => {
  assert.deepEqual(b.fehler, []);
});
