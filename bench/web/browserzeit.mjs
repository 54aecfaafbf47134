// Seconds from "Starten" to the result of the README's shift-begin question
// on versuch.html in Chromium.
//   node browserzeit.mjs WEBORDNER
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { browserstarten } from '../../tests/web/browser.mjs';

const seite = pathToFileURL(join(resolve(process.argv[2]), 'versuch.html')).href;
const b = await browserstarten();
try {
  const s = await b.seiteoeffnen(`${seite}?stopp=366:00:00&alle&schichtbeginn=00:00-23:00/60&synchron` +
    '&genauigkeit=10&bester=60&seed=1');
  await s.waitForFunction(() => !document.getElementById('startenknopf').disabled, { timeout: 60000 });
  const beginn = Date.now();
  await s.click('#startenknopf');
  await s.waitForFunction(() => !document.getElementById('csvspeichernknopf').disabled, { timeout: 3600000 });
  console.log(((Date.now() - beginn) / 1000).toFixed(1));
} finally {
  await b.schliessen();
}
