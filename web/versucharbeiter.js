// A Web Worker made of the module's text and this, in one of two parts.
// The coordinator ('versuch') runs the comparison by the compiled C++ pass
// after pass: a pass that lacks answers hands the page its orders
// ('auftraege'), and the answers the page brings back ('antworten') are
// filed before the next pass. A compute worker ('rechnen') turns
// orders' bytes into their answers' bytes. Only bytes move here; at the end
// the files come back as bytes.
// The module compiles as soon as the worker is made (the page makes the
// next comparison's workers ahead).
const modulversprechen = vellmarkVersuch();
const modulholen = () => modulversprechen;
let felder = '';

const pfad = (name) => '/aus/' + name;

const durchgang = (modul) => {
  const antwort = modul.versuchrechnen(felder, pfad('tabelle.txt'), pfad('satz.txt'), pfad('zustand.txt'),
    pfad('vergleich.csv'), pfad('zusammenfassung.csv'), pfad('bericht.html'));
  if (antwort === '?') {
    const auftraege = modul.fehlendeauftraege();
    postMessage({ art: 'auftraege', auftraege, laeufe: modul.fehlendelaeufe() }, auftraege.map((a) => a.buffer));
    return;
  }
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
  postMessage({ art: 'fertig', tabelle: text('tabelle.txt'), tafel: modul.ergebnistafel(), satz: text('satz.txt'),
    zustand: text('zustand.txt'), dateien });
};

onmessage = (nachricht) => {
  const daten = nachricht.data;
  modulholen().then((modul) => {
    if (daten.art === 'versuch') {
      felder = daten.felder;
      modul.FS.mkdir('/aus');
      durchgang(modul);
    } else if (daten.art === 'antworten') {
      for (const a of daten.antworten) {
        const fehler = modul.antwortablegen(a);
        if (fehler !== '') {
          postMessage({ art: 'fehler', feld: '', meldung: fehler.split('\t')[2] });
          return;
        }
      }
      durchgang(modul);
    } else if (daten.art === 'rechnen') {
      const antworten = [];
      for (const bytes of daten.bytes) {
        const antwort = modul.auftragrechnen(bytes);
        if (typeof antwort === 'string') {
          postMessage({ art: 'fehler', feld: '', meldung: antwort });
          return;
        }
        antworten.push(antwort);
      }
      postMessage({ art: 'gerechnet', nr: daten.nr, bytes: antworten }, antworten.map((a) => a.buffer));
    }
  }).catch((fehler) => postMessage({ art: 'fehler', feld: '', meldung: String(fehler) }));
};
