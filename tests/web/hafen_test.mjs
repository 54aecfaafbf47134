// The harbour page in Chromium, opened from the folder: the window's
// controls under their names, a discrete run to the automatic stop with
// the runner's 32 values, a continuous run at 6000x that keeps the page
// answering, and bad input refused with the programs' messages.
//   node hafen_test.mjs VELLMARK-LAUF WEBORDNER
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { pathToFileURL } from 'node:url';
import { browserstarten, dateiabwarten } from './browser.mjs';

const [lauf, webordner] = process.argv.slice(2);
const mitgeliefert = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'data', 'vellmark_auswertung.xls');
const seite = pathToFileURL(join(webordner, 'index.html')).href;

const b = await browserstarten();
test.after(() => b.schliessen());

const oeffnen = async (link = '') => {
  const s = await b.seiteoeffnen(`${seite}${link}`);
  await s.waitForFunction(() => document.body.dataset.bereit === '1', { timeout: 60000 });
  return s;
};
const text = (s, id) => s.$eval(`#${id}`, (e) => e.textContent);
const setzen = (s, id, w) => s.$eval(`#${id}`, (e, v) => { e.value = v; }, w);
const laufmeldung = (argumente) =>
  spawnSync(lauf, argumente, { encoding: 'utf8' }).stderr.split('\n')[0].replace(/^vellmark-lauf: /, '');
const leerlauf = (s) => s.waitForFunction(() => !document.getElementById('simstartbutton').disabled,
  { timeout: 120000 });

test('die Bedienelemente tragen die Namen des Fensters', async () => {
  const s = await oeffnen();
  for (const id of ['simstartbutton', 'simpausebutton', 'simstopbutton', 'stetigradiobutton', 'diskretradiobutton',
    'zf1radiobutton', 'zf100radiobutton', 'zf1000radiobutton', 'zf6000radiobutton', 'autostopcheckbox',
    'autostoptagedit', 'autostopstundeedit', 'autostopminuteedit', 'simtaglabel', 'simzeitlabel', 'erlistbox',
    'simulationslaufedit', 'arrivedalllabel', 'mwztyp2label', 'maxlztyp3label']) {
    assert.ok(await s.$(`#${id}`), id);
  }
  assert.equal(await text(s, 'simtaglabel'), '1');
  assert.equal(await text(s, 'simzeitlabel'), '00:00');
  assert.equal(await s.$$eval('[id$="label"][data-minuten]', (l) => l.length), 32);
  await s.close();
});

test('diskret bis zum automatischen Halt: die 32 Werte von vellmark-lauf', async () => {
  for (const [startwert, stopp] of [['1', ['366', '00', '00']], ['$FFFFFFFF', ['40', '12', '30']]]) {
    const s = await oeffnen(`?startwert=${encodeURIComponent(startwert)}`);
    await s.click('#diskretradiobutton');
    await s.click('#autostopcheckbox');
    await setzen(s, 'autostoptagedit', stopp[0]);
    await setzen(s, 'autostopstundeedit', stopp[1]);
    await setzen(s, 'autostopminuteedit', stopp[2]);
    await s.click('#simstartbutton');
    await leerlauf(s);
    const erwartet = execFileSync(lauf, ['--seed', startwert, '--stopp', stopp.join(':')], { encoding: 'utf8' })
      .trim().split('\n').map((z) => z.split(' '));
    assert.equal(erwartet.length, 32);
    for (const [name, wert] of erwartet) {
      assert.equal(await s.$eval(`#${name}label`, (e) => e.dataset.minuten), wert, `${startwert}: ${name}`);
    }
    assert.equal(await text(s, 'simtaglabel'), String(Number(stopp[0])));
    assert.equal(await s.$eval('#simulationslaufedit', (e) => e.value), '1');
    assert.ok((await s.$$eval('#erlistbox li', (l) => l.length)) > 0);
    await s.close();
  }
});

test('stetig mit 6000x: die Uhr läuft, die Seite antwortet, Stop hält an', async () => {
  const s = await oeffnen('?startwert=3');
  await s.click('#zf6000radiobutton');
  await s.click('#simstartbutton');
  await s.waitForFunction(() => document.getElementById('simzeitlabel').textContent >= '00:30', { timeout: 20000 });
  // An answer within a frame or two while it runs.
  const beginn = Date.now();
  await s.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  assert.ok(Date.now() - beginn < 1000);
  await s.click('#simpausebutton');
  assert.equal(await text(s, 'simpausebutton'), 'Weiter');
  const angehalten = await text(s, 'simzeitlabel');
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await text(s, 'simzeitlabel'), angehalten);
  await s.click('#simpausebutton');
  await s.click('#simstopbutton');
  await leerlauf(s);
  assert.equal(await s.$eval('#simstopbutton', (e) => e.disabled), true);
  await s.close();
});

test('diskret ohne Stopp: die Seite antwortet zwischen den Ereignissen, Stop hält sofort an', async () => {
  const s = await oeffnen('?startwert=5');
  await s.click('#diskretradiobutton');
  await s.click('#simstartbutton');
  await s.waitForFunction(() => Number(document.getElementById('simtaglabel').textContent) > 100, { timeout: 60000 });
  const beginn = Date.now();
  await s.evaluate(() => new Promise((r) => requestAnimationFrame(r)));
  assert.ok(Date.now() - beginn < 1000);
  await s.click('#simstopbutton');
  await leerlauf(s);
  const tag = await text(s, 'simtaglabel');
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await text(s, 'simtaglabel'), tag, 'nach Stop steht die Uhr');
  assert.equal(await s.$eval('#simpausebutton', (e) => e.disabled), true);
  await s.close();
});

test('falsche Eingaben: die Meldungen der Programme, nichts ändert sich', async () => {
  const fremd = await oeffnen('?tempo=3');
  assert.equal(await text(fremd, 'meldung'), 'Im Link, „tempo“: Unbekannter Name „tempo“ (bekannt: schichtbeginn, ' +
    'strategie, moral, beladestationen, schlepper, startwert, autostopp)');
  await fremd.close();
  const s = await oeffnen('?startwert=abc');
  // The runner's check of a seed, naming the link's parameter.
  assert.equal(await text(s, 'meldung'), 'Im Link, „startwert“: Der Startwert (startwert) muss zwischen 0 und ' +
    "2147483647 liegen oder hexadezimal zwischen $0 und $FFFFFFFF (eingegeben: 'abc')");
  await s.click('#autostopcheckbox');
  for (const [tag, stunde, minute] of [['abc', '00', '00'], ['2', '25', '00'], ['0', '10', '00']]) {
    await setzen(s, 'autostoptagedit', tag);
    await setzen(s, 'autostopstundeedit', stunde);
    await setzen(s, 'autostopminuteedit', minute);
    await s.click('#simstartbutton');
    // The stop's own check, as the window words it; the runner puts its option's name before it.
    assert.equal(await text(s, 'meldung'),
      laufmeldung(['--stopp', `${tag}:${stunde}:${minute}`]).replace(/^--stopp: /, ''), tag);
    assert.equal(await s.$eval('#simstartbutton', (e) => e.disabled), false);
    assert.equal(await s.$eval('#simulationslaufedit', (e) => e.value), '0');
  }
  await s.click('#autostopcheckbox');
  await setzen(s, 'simulationslaufedit', '<b>x</b>');
  await s.click('#simstartbutton');
  assert.match(await text(s, 'meldung'), /^Die Nummer des Simulationslaufs: '<b>x<\/b>' /);
  assert.equal(await s.$$eval('#meldung *', (l) => l.length), 0);
  await s.close();
});


test('Einstellungen: dieselben Prüfungen, dann die Zahlen des Programms mit diesen Einstellungen', async () => {
  const s = await oeffnen('?startwert=7');
  await s.click('#simoptionsbutton');
  await setzen(s, 'beginnstundeedit', '24');
  await s.click('#okbutton');
  // The window's own check, with its message.
  assert.equal(await text(s, 'optionmeldung'), "Die Stunde des Schichtbeginns muss zwischen 0 und 23 liegen " +
    "(eingegeben: '24')");
  await setzen(s, 'beginnstundeedit', '06');
  await setzen(s, 'stationenedit', '6');
  await s.click('#okbutton');
  assert.equal(await text(s, 'optionmeldung'), "Die Zahl der Beladestationen muss zwischen 2 und 5 liegen " +
    "(eingegeben: '6')");
  await setzen(s, 'stationenedit', '3');
  assert.equal(await s.$eval('#optionform', (e) => e.open), true);
  await setzen(s, 'beginnstundeedit', '07');
  await setzen(s, 'beginnminuteedit', '30');
  await s.select('#strategiecombobox', 'Priorität: 1 - 2 - 3');
  await s.click('#faulradiobutton');
  await s.click('#okbutton');
  assert.equal(await s.$eval('#optionform', (e) => e.open), false);
  await s.click('#diskretradiobutton');
  await s.click('#autostopcheckbox');
  await setzen(s, 'autostoptagedit', '100');
  await setzen(s, 'autostopstundeedit', '0');
  await setzen(s, 'autostopminuteedit', '0');
  await s.click('#simstartbutton');
  await leerlauf(s);
  const erwartet = execFileSync(lauf, ['--seed', '7', '--stopp', '100:00:00', '--strategie', '1', '--faul',
    '--schichtbeginn', '07:30'], { encoding: 'utf8' }).trim().split('\n').map((z) => z.split(' '));
  for (const [name, wert] of erwartet) {
    assert.equal(await s.$eval(`#${name}label`, (e) => e.dataset.minuten), wert, name);
  }
  await s.click('#simoptionsbutton');
  assert.deepEqual(await s.evaluate(() => ['beginnstundeedit', 'beginnminuteedit', 'strategiecombobox']
    .map((id) => document.getElementById(id).value)), ['07', '30', 'Priorität: 1 - 2 - 3']);
  await s.close();
});

// A row of a sheet as Debian's python3-xlrd, a reader that shares no code with
// ours, reads it: the 13 cells as integers.
const zeilelesen = (pfad, blatt, zeile) => JSON.parse(execFileSync('/usr/bin/python3', ['-c',
  'import json, sys, xlrd; s = xlrd.open_workbook(sys.argv[1]).sheet_by_name(sys.argv[2]); ' +
  'print(json.dumps([int(c.value) for c in s.row(int(sys.argv[3]) - 1)[:13]]))', pfad, blatt, String(zeile)],
{ encoding: 'utf8' }));

test('Export: die Zeile in die geöffnete Mappe, zurückgelesen; eine kaputte Mappe abgelehnt', async () => {
  const ordner = mkdtempSync(join(tmpdir(), 'vellmark-export-'));
  try {
    const s = await b.seiteoeffnen(`${seite}?startwert=1`, ordner);
    await s.waitForFunction(() => document.body.dataset.bereit === '1', { timeout: 60000 });
    // A cut-off workbook: refused with the export's message, nothing offered.
    const kaputt = join(ordner, 'quelle', 'kaputt.xls');
    mkdirSync(join(ordner, 'quelle'));
    writeFileSync(kaputt, readFileSync(mitgeliefert).subarray(0, 3000));
    await s.click('#diskretradiobutton');
    await s.click('#autostopcheckbox');
    await setzen(s, 'autostoptagedit', '30');
    await setzen(s, 'autostopstundeedit', '12');
    await setzen(s, 'autostopminuteedit', '00');
    await s.click('#simstartbutton');
    await leerlauf(s);
    await (await s.$('#mappendatei')).uploadFile(kaputt);
    await s.waitForFunction(() => document.getElementById('mappenname').textContent === 'Geöffnet: kaputt.xls');
    await s.click('#excelbutton');
    assert.match(await text(s, 'meldung'), /^Die Arbeitsmappe 'kaputt.xls' kann nicht beschrieben werden: .*beschädigt/);
    await new Promise((r) => setTimeout(r, 300));
    assert.deepEqual(readdirSync(ordner), ['quelle']);

    const mappe = join(ordner, 'quelle', 'vellmark_auswertung.xls');
    copyFileSync(mitgeliefert, mappe);
    await (await s.$('#mappendatei')).uploadFile(mappe);
    await s.waitForFunction(() => document.getElementById('mappenname').textContent.endsWith('vellmark_auswertung.xls'));
    await s.select('#tabellencombobox', 'Sonstige');
    await s.click('#excelbutton');
    const geladen = join(ordner, 'vellmark_auswertung.xls');
    await dateiabwarten(geladen);
    assert.equal(await text(s, 'meldung'), '');
    const werte = await s.evaluate(() => ['arrived', 'mwz', 'mlz'].flatMap((k) => ['all', 'typ1', 'typ2', 'typ3']
      .map((t) => Number(document.getElementById(`${k}${t}label`).dataset.minuten))));
    assert.deepEqual(zeilelesen(geladen, 'Sonstige', 3), [1, ...werte]);
    // The project's own reader takes it again: the runner writes its rows into it.
    execFileSync(lauf, ['--stopp', '2:00:00', '--laeufe', '2', '--seed', '1', '--tabelle', geladen]);
    assert.deepEqual(zeilelesen(geladen, 'Sonstige', 3), [1, ...werte]);
    assert.equal(zeilelesen(geladen, 'FIFO_fleissig', 3)[0], 1);
    // The opened file itself is left as it was.
    assert.ok(readFileSync(mappe).equals(readFileSync(mitgeliefert)));
    await s.close();
  } finally {
    rmSync(ordner, { recursive: true, force: true });
  }
});

test('Szenario: aus dem Link, als Datei gespeichert und wieder geöffnet; eine schlechte Datei ändert nichts',
  async () => {
    const ordner = mkdtempSync(join(tmpdir(), 'vellmark-szenario-'));
    try {
      const link = '?strategie=P321&moral=faul&schichtbeginn=07:30&beladestationen=4&startwert=5&autostopp=30:12:00';
      const s = await b.seiteoeffnen(`${seite}${link}`, ordner);
      await s.waitForFunction(() => document.body.dataset.bereit === '1', { timeout: 60000 });
      assert.equal(await text(s, 'meldung'), '');
      const stopp = () => s.evaluate(() => [document.getElementById('autostopcheckbox').checked,
        ...['autostoptagedit', 'autostopstundeedit', 'autostopminuteedit'].map((id) => document.getElementById(id).value)]);
      assert.deepEqual(await stopp(), [true, '30', '12', '00']);
      assert.equal(await s.$eval('#tabellencombobox', (e) => e.value), 'Sonstige');
      // The link of the page's settings is the one it was opened with (in the table's order).
      const angeboten = new URL(await s.$eval('#szenariolink', (e) => e.href));
      assert.equal(angeboten.searchParams.toString(), new URLSearchParams('schichtbeginn=07:30&strategie=P321&' +
        'moral=faul&beladestationen=4&schlepper=1&startwert=5&autostopp=30:12:00').toString());
      await s.click('#szenariospeichernbutton');
      const gespeichert = join(ordner, 'hafen-szenario.txt');
      await dateiabwarten(gespeichert);
      const inhalt = readFileSync(gespeichert, 'utf8');
      assert.ok(inhalt.startsWith('Vellmark-Szenario Hafen, Version 1\n'), inhalt);
      assert.match(inhalt, /^strategie = P321$/m);

      // A fresh page opens the file as the same settings, and its run shows the runner's figures for them.
      const t = await oeffnen();
      await (await t.$('#szenariodatei')).uploadFile(gespeichert);
      await t.waitForFunction(() => document.getElementById('autostopcheckbox').checked);
      assert.equal(await text(t, 'meldung'), '');
      await t.click('#simoptionsbutton');
      assert.deepEqual(await t.evaluate(() => ['beginnstundeedit', 'beginnminuteedit', 'strategiecombobox',
        'stationenedit'].map((id) => document.getElementById(id).value)), ['07', '30', 'Priorität: 3 - 2 - 1', '4']);
      await t.click('#cancelbutton');
      await t.click('#diskretradiobutton');
      await t.click('#simstartbutton');
      await leerlauf(t);
      const erwartet = execFileSync(lauf, ['--seed', '5', '--stopp', '30:12:00', '--strategie', '2', '--faul',
        '--schichtbeginn', '07:30', '--stationen', '4'], { encoding: 'utf8' }).trim().split('\n').map((z) => z.split(' '));
      for (const [name, wert] of erwartet) {
        assert.equal(await t.$eval(`#${name}label`, (e) => e.dataset.minuten), wert, name);
      }

      // A bad file: its line named, the markup in it only text, nothing changed.
      const schlecht = join(ordner, 'schlecht.txt');
      writeFileSync(schlecht, 'Vellmark-Szenario Hafen, Version 1\nmoral = fleissig\nschlepper = <b>3</b>\n');
      await (await t.$('#szenariodatei')).uploadFile(schlecht);
      await t.waitForFunction(() => document.getElementById('meldung').textContent !== '');
      assert.equal(await text(t, 'meldung'), 'Das Szenario „schlecht.txt“ wird nicht geöffnet: Zeile 3: Die Zahl der ' +
        "Schlepper: '<b>3</b>' ist kein gültiger Integerwert.");
      assert.equal(await t.$$eval('#meldung *', (l) => l.length), 0);
      await t.click('#simoptionsbutton');
      assert.equal(await t.$eval('#faulradiobutton', (e) => e.checked), true);
      await t.click('#cancelbutton');
      await s.close();
      await t.close();
    } finally {
      rmSync(ordner, { recursive: true, force: true });
    }
  });

test('keine Fehler auf der Konsole', () => {
  assert.deepEqual(b.fehler, []);
});
