// The harbour page in Chromium, opened from the folder: the window's
// controls under their names, a discrete run to the automatic stop with
// the runner's 32 values, a continuous run at 6000x that keeps the page
// answering, and bad input refused with the programs' messages.
//   node hafen_test.mjs VELLMARK-LAUF WEBORDNER
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { browserstarten } from './browser.mjs';

const [lauf, webordner] = process.argv.slice(2);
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

test('falsche Eingaben: die Meldungen der Programme, nichts ändert sich', async () => {
  const s = await oeffnen('?startwert=abc');
  assert.equal(await text(s, 'meldung'), laufmeldung(['--stopp', '1:00:00', '--seed', 'abc']));
  await s.click('#autostopcheckbox');
  for (const [tag, stunde, minute] of [['abc', '00', '00'], ['2', '25', '00'], ['0', '10', '00']]) {
    await setzen(s, 'autostoptagedit', tag);
    await setzen(s, 'autostopstundeedit', stunde);
    await setzen(s, 'autostopminuteedit', minute);
    await s.click('#simstartbutton');
    assert.equal(await text(s, 'meldung'), laufmeldung(['--stopp', `${tag}:${stunde}:${minute}`]), tag);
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

test('keine Fehler auf der Konsole', () => {
  assert.deepEqual(b.fehler, []);
});
