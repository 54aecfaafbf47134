// The pictures of the browser version for the guide: the harbour page after
// a discrete run to day 30 with ?startwert=1, and the comparison page after
// a small comparison.  node doc/webbilder.mjs WEBORDNER ZIELORDNER
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { browserstarten } from '../tests/web/browser.mjs';

const [webordner, ziel] = process.argv.slice(2).map((p) => resolve(p));
const adresse = (name) => pathToFileURL(join(webordner, name)).href;
const b = await browserstarten();
try {
  const hafen = await b.seiteoeffnen(`${adresse('index.html')}?startwert=1`);
  await hafen.setViewport({ width: 1000, height: 1000 });
  await hafen.waitForFunction(() => document.body.dataset.bereit === '1');
  await hafen.click('#diskretradiobutton');
  await hafen.click('#autostopcheckbox');
  for (const [id, wert] of [['autostoptagedit', '30'], ['autostopstundeedit', '12'], ['autostopminuteedit', '00']]) {
    await hafen.$eval(`#${id}`, (e, w) => { e.value = w; }, wert);
  }
  await hafen.click('#simstartbutton');
  await hafen.waitForFunction(() => !document.getElementById('simstartbutton').disabled);
  await hafen.screenshot({ path: join(ziel, 'web-hafen.png'), fullPage: true });

  const versuch = await b.seiteoeffnen(`${adresse('versuch.html')}?alle&schichtbeginn=05:00-08:00/60&laeufe=10` +
    '&stopp=366:00:00&seed=1&synchron');
  await versuch.setViewport({ width: 1000, height: 1400 });
  await versuch.waitForFunction(() => !document.getElementById('startenknopf').disabled);
  await versuch.click('#startenknopf');
  await versuch.waitForFunction(() => !document.getElementById('csvspeichernknopf').disabled, { timeout: 600000 });
  await versuch.screenshot({ path: join(ziel, 'web-versuch.png') });
} finally {
  await b.schliessen();
}
