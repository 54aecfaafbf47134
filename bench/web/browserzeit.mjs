// Seconds from "Starten" to the result of a comparison on versuch.html in
// Chromium: the README's shift-begin question, or the link's query given;
// on ARBEITER compute workers (the page's own choice, one per core, when
// not given).
//   node browserzeit.mjs WEBORDNER [ARBEITER [QUERY]]
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { browserstarten } from '../../tests/web/browser.mjs';

const [ordner, arbeiter, abfrage] = process.argv.slice(2);
const seite = pathToFileURL(join(resolve(ordner), 'versuch.html')).href;
const frage = 'stopp=366:00:00&alle&schichtbeginn=00:00-23:00/60&synchron&genauigkeit=10&bester=60&seed=1';
const b = await browserstarten();
try {
  const s = await b.seiteoeffnen(`${seite}?${abfrage || frage}${arbeiter ? `&arbeiter=${arbeiter}` : ''}`);
  await s.waitForFunction(() => !document.getElementById('startenknopf').disabled, { timeout: 60000 });
  const beginn = Date.now();
  await s.click('#startenknopf');
  await s.waitForFunction(() => !document.getElementById('csvspeichernknopf').disabled, { timeout: 3600000 });
  console.log(((Date.now() - beginn) / 1000).toFixed(1));
} finally {
  await b.schliessen();
}
