// Debian's Chromium, headless, with nothing of its own going on the net
// and a fresh profile; every console error and page error is kept.
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromium = process.env.VELLMARK_CHROMIUM || '/usr/bin/chromium';

export async function browserstarten() {
  const profil = mkdtempSync(join(tmpdir(), 'vellmark-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', `--user-data-dir=${profil}`],
  });
  const fehler = [];
  const schliessen = async () => {
    await browser.close();
    rmSync(profil, { recursive: true, force: true });
  };
  const seiteoeffnen = async (adresse, downloadordner) => {
    const seite = await browser.newPage();
    seite.on('console', (m) => { if (m.type() === 'error') fehler.push(`Konsole: ${m.text()}`); });
    seite.on('pageerror', (e) => fehler.push(`Seite: ${e.message}`));
    if (downloadordner) {
      const sitzung = await seite.createCDPSession();
      await sitzung.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloadordner });
    }
    await seite.goto(adresse, { waitUntil: 'load' });
    return seite;
  };
  return { browser, fehler, schliessen, seiteoeffnen };
}

// Waits for a file to appear complete in a folder (Chromium writes .crdownload first).
export async function dateiabwarten(pfad, sekunden = 30) {
  for (let i = 0; i < sekunden * 10; ++i) {
    if (existsSync(pfad)) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`${pfad} kam nicht an`);
}
