// A Web Worker made of the module's text and this: one comparison, run by
// the compiled runner; the files come back as bytes.
onmessage = (nachricht) => {
  vellmarkVersuch().then((modul) => {
    modul.FS.mkdir('/aus');
    const pfad = (name) => '/aus/' + name;
    const antwort = modul.versuchrechnen(nachricht.data.felder, pfad('tabelle.txt'), pfad('satz.txt'),
      pfad('zustand.txt'), pfad('vergleich.csv'), pfad('zusammenfassung.csv'), pfad('bericht.html'));
    if (antwort !== '') {
      const [, feld, meldung] = antwort.split('\t');
      postMessage({ art: 'fehler', feld, meldung });
      return;
    }
    const text = (name) => modul.FS.readFile(pfad(name), { encoding: 'utf8' });
    const dateien = {};
    for (const name of ['vergleich.csv', 'zusammenfassung.csv', 'bericht.html']) {
      dateien[name] = modul.FS.readFile(pfad(name));
    }
    postMessage({ art: 'fertig', tabelle: text('tabelle.txt'), satz: text('satz.txt'), zustand: text('zustand.txt'),
      dateien });
  }).catch((fehler) => postMessage({ art: 'fehler', feld: '', meldung: String(fehler) }));
};
