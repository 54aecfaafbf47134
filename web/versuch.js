'use strict';
// The comparison page: its fields are filled, checked and turned into the
// runner's options by the compiled C++ (as the experiment window does);
// this only moves values between the controls and those calls. Values
// from the link, the fields and the results only ever become field values
// and text, the report only the content of a sandboxed frame.
(() => {
  const element = (id) => document.getElementById(id);
  const modultext = element('vellmark-modul').textContent;
  const arbeitertext = element('vellmark-arbeiter').textContent;
  const knopfnamen = ['csvspeichernknopf', 'zusammenfassungspeichernknopf', 'berichtspeichernknopf'];
  const dateinamen = ['vergleich.csv', 'zusammenfassung.csv', 'bericht.html'];
  let modul = null;
  // The workers of the comparison running now: one coordinator and the
  // compute workers, one per core the browser reports (at most 16), or as
  // many as the link's arbeiter=N asks for.
  let arbeiter = null;
  // The next comparison's workers, made ahead, so that they compile the
  // module while the fields are filled in.
  let vorrat = null;
  let arbeiterzahl = Math.min(16, Math.max(1, navigator.hardwareConcurrency || 1));
  let startwertnotiz = '';
  let ergebnisdateien = null;

  const meldungzeigen = (text) => {
    element('meldung').textContent = text;
    element('meldung').hidden = text === '';
  };
  const zustandsetzen = (text) => {
    element('zustandlabel').textContent = text + (startwertnotiz ? '\n' + startwertnotiz : '');
  };
  const zeilen = (text) => text.split('\n').filter((z) => z !== '');
  const felder = () => Array.from(document.querySelectorAll('#formular input, #formular select'));

  // "name<TAB>value" lines, from C++ and back to it.
  const felderzeigen = (text) => {
    for (const zeile of zeilen(text)) {
      const trenner = zeile.indexOf('\t');
      const feld = element(zeile.slice(0, trenner));
      if (!feld) continue;
      const wert = zeile.slice(trenner + 1);
      if (feld.type === 'checkbox' || feld.type === 'radio') feld.checked = wert !== '';
      else feld.value = wert;
    }
  };
  const felderlesen = () => felder()
    .filter((f) => f.id)
    .map((f) => f.id + '\t' + (f.type === 'checkbox' || f.type === 'radio' ? (f.checked ? '1' : '') :
      f.value.trim().replace(/[\t\n]/g, ' ')))
    .join('\n');

  const listenaufbauen = () => {
    zeilen(modul.konfigurationsliste()).forEach((name, i) => {
      const kreuz = document.createElement('input');
      kreuz.type = 'checkbox';
      kreuz.id = name;
      kreuz.title = name;
      element(i < 3 ? 'fleissigzeile' : 'faulzeile').cells[1 + (i % 3)].appendChild(kreuz);
    });
    for (const zeile of zeilen(modul.zielliste())) {
      const [name, titel] = zeile.split('\t');
      const eintrag = document.createElement('option');
      eintrag.value = name;
      eintrag.textContent = titel;
      element('zielcombobox').appendChild(eintrag);
    }
  };

  // Typing into a field picks the choice it belongs to.
  const wahlverbinden = () => {
    const waehlt = (feld, ...wahlen) => element(feld).addEventListener('input', () => {
      for (const w of wahlen) element(w).checked = true;
    });
    waehlt('einschwingentageedit', 'einschwingentageradio');
    waehlt('laeufeedit', 'festelaeuferadio');
    waehlt('genauigkeitedit', 'bisgenugradio', 'genauigkeitcheckbox');
    waehlt('besteredit', 'bisgenugradio', 'bestercheckbox');
    waehlt('hoechstensedit', 'bisgenugradio');
    for (const kreuz of ['genauigkeitcheckbox', 'bestercheckbox']) {
      element(kreuz).addEventListener('change', () => {
        if (element(kreuz).checked) element('bisgenugradio').checked = true;
      });
    }
    const alle = (an) => () => zeilen(modul.konfigurationsliste()).forEach((n) => { element(n).checked = an; });
    element('alleknopf').addEventListener('click', alle(true));
    element('keineknopf').addEventListener('click', alle(false));
  };

  // The link's values with the runner's option names: ?alle&laeufe=30
  // (arbeiter=N is the page's own).
  const linkargumente = () => {
    const argumente = [];
    for (const [name, wert] of new URLSearchParams(window.location.search)) {
      if (name === 'arbeiter') continue;
      argumente.push('--' + name);
      if (wert !== '') argumente.push(wert);
    }
    return argumente;
  };

  // Scenarios: the file's text is read by the C++ over the fields, saving
  // and the link are the C++'s text of the fields; the page only moves them.
  const szenariooeffnen = async () => {
    const datei = element('szenariodatei').files[0];
    element('szenariodatei').value = '';
    if (!datei || arbeiter) return;
    meldungzeigen('');
    // One byte past the largest scenario, so that the C++ refuses a larger
    // file; the bytes as they are, as the window reads them.
    const inhalt = new Uint8Array(await datei.slice(0, modul.szenariohoechstgroesse + 1).arrayBuffer());
    const antwort = modul.szenariooeffnen(inhalt, felderlesen());
    if (antwort.startsWith('!\t')) {
      meldungzeigen(`Das Szenario „${datei.name}“ wird nicht geöffnet: ${antwort.slice(2)}`);
      return;
    }
    felderzeigen(antwort);
    linkzeigen();
  };
  const ausgabe = (alslink) => {
    const antwort = modul.szenarioausgabe(felderlesen(), alslink);
    if (!antwort.startsWith('!\t')) return antwort;
    const [, feld, meldung] = antwort.split('\t');
    if (!alslink) {
      meldungzeigen(meldung);
      if (feld && element(feld)) element(feld).focus();
    }
    return null;
  };
  const szenariospeichern = () => {
    meldungzeigen('');
    const text = ausgabe(false);
    if (text !== null) herunterladen('versuch-szenario.txt', text, 'text/plain;charset=utf-8');
  };
  // Only a query the C++ made, always beginning with "?", goes into the address.
  const linkzeigen = () => {
    const link = ausgabe(true);
    if (link !== null && link.startsWith('?')) element('szenariolink').href = window.location.pathname + link;
  };

  const laufend = (an) => {
    for (const f of felder()) f.disabled = an;
    element('szenariodatei').disabled = an;
    element('szenariospeichernknopf').disabled = an;
    element('alleknopf').disabled = an;
    element('keineknopf').disabled = an;
    element('startenknopf').disabled = an;
    element('abbrechenknopf').disabled = !an;
  };

  // Every worker is made from the same Blob of the module's text.
  const arbeiterbereiten = () => {
    const adresse = URL.createObjectURL(new Blob([modultext, '\n', arbeitertext], { type: 'text/javascript' }));
    vorrat = { adresse, koordinator: new Worker(adresse),
      rechnende: Array.from({ length: arbeiterzahl }, () => new Worker(adresse)) };
  };

  const beenden = (zustand) => {
    if (arbeiter) {
      arbeiter.koordinator.terminate();
      for (const w of arbeiter.rechnende) w.terminate();
      URL.revokeObjectURL(arbeiter.adresse);
      arbeiterbereiten();
    }
    arbeiter = null;
    laufend(false);
    zustandsetzen(zustand);
  };

  // The result as the experiment window shows it: a row per point, the
  // best row marked, each head sorts by the figures behind its texts
  // (again: the other way round). Only text nodes are made from the values.
  const tafelzeigen = (tafel) => {
    const tabelle = element('ergebnistabelle');
    tabelle.replaceChildren();
    if (!tafel) return;
    const kopf = tabelle.createTHead().insertRow();
    const rumpf = tabelle.createTBody();
    const besterhinweis = 'Bester Punkt: ' + tafel.zeilen[tafel.bester][0].text;
    const zeilen = tafel.zeilen.map((zellen, z) => {
      const zeile = document.createElement('tr');
      if (z === tafel.bester) {
        zeile.className = 'bester';
        zeile.title = besterhinweis;
      }
      zellen.forEach((c, s) => {
        const zelle = zeile.insertCell();
        zelle.className = s === 0 ? 'name' : 'zahl';
        if (s === tafel.zielspalte) zelle.classList.add('ziel');
        zelle.append(c.text);
        if (c.intervall !== '') {
          const intervall = document.createElement('span');
          intervall.className = 'intervall';
          intervall.textContent = c.intervall;
          zelle.append(document.createElement('br'), intervall);
        }
      });
      return { zeile, zellen };
    });
    let sortiert = { spalte: 0, auf: true };
    const ordnen = () => {
      const { spalte, auf } = sortiert;
      const folge = zeilen.map((z, i) => ({ z, i }));
      folge.sort((a, b) => (a.z.zellen[spalte].wert - b.z.zellen[spalte].wert || a.i - b.i) * (auf ? 1 : -1));
      rumpf.replaceChildren(...folge.map((f) => f.z.zeile));
      kopf.querySelectorAll('th').forEach((th, s) => {
        th.setAttribute('aria-sort', s === spalte ? (auf ? 'ascending' : 'descending') : 'none');
      });
    };
    tafel.spalten.forEach((titel, s) => {
      const th = document.createElement('th');
      const knopf = document.createElement('button');
      knopf.type = 'button';
      knopf.title = 'Nach „' + titel + '“ sortieren';
      // A head over two lines, split at its first blank, as in the window.
      const blank = titel.indexOf(' ');
      if (blank > 0) knopf.append(titel.slice(0, blank), document.createElement('br'), titel.slice(blank + 1));
      else knopf.append(titel);
      knopf.addEventListener('click', () => {
        sortiert = { spalte: s, auf: sortiert.spalte === s ? !sortiert.auf : true };
        ordnen();
      });
      th.appendChild(knopf);
      kopf.appendChild(th);
    });
    ordnen();
  };

  const fertigzeigen = (daten) => {
    element('fortschrittsbalken').max = 1;
    element('fortschrittsbalken').value = 1;
    element('ergebnislabel').textContent = daten.satz;
    element('tabellentext').textContent = daten.tabelle;
    tafelzeigen(daten.tafel);
    ergebnisdateien = daten.dateien;
    const bericht = element('berichtrahmen');
    bericht.srcdoc = new TextDecoder().decode(daten.dateien['bericht.html']);
    bericht.hidden = false;
    for (const k of knopfnamen) element(k).disabled = false;
    beenden(daten.zustand);
  };

  const starten = () => {
    if (arbeiter) return;
    meldungzeigen('');
    startwertnotiz = '';
    ergebnisdateien = null;
    element('ergebnislabel').textContent = '';
    element('tabellentext').textContent = '';
    tafelzeigen(null);
    element('berichtrahmen').hidden = true;
    element('berichtrahmen').removeAttribute('srcdoc');
    for (const k of knopfnamen) element(k).disabled = true;
    element('fortschrittsbalken').max = 1;
    element('fortschrittsbalken').value = 0;
    if (!vorrat) arbeiterbereiten();
    arbeiter = vorrat;
    vorrat = null;
    const { koordinator, rechnende } = arbeiter;
    const gescheitert = (meldung, feld) => {
      beenden(startwertnotiz ? 'Der Versuch ist gescheitert; es wurde nichts geschrieben.' : '');
      meldungzeigen(meldung);
      if (feld && element(feld)) element(feld).focus();
    };
    // Runs done and planned so far: the plan grows with each batch the
    // coordinator hands out.
    const beginn = performance.now();
    let erledigt = 0;
    let geplant = 0;
    let stapel = null;
    let gezeigt = 0;
    // At most ten times a second: a comparison of short runs answers
    // thousands of orders a second.
    const fortschrittzeigen = (immer) => {
      const jetzt = performance.now();
      if (!immer && jetzt - gezeigt < 100) return;
      gezeigt = jetzt;
      element('fortschrittsbalken').max = Math.max(geplant, 1);
      element('fortschrittsbalken').value = Math.min(erledigt, geplant);
      zustandsetzen(modul.fortschrittstext(erledigt, geplant, (performance.now() - beginn) / 1000));
    };
    // The batch's orders go out in their order, in parts: small enough that
    // the workers end the batch together, large enough that a message per
    // short run does not cost more than the run. Each worker holds a second
    // part while it computes one, so it does not wait for the page between
    // them; a pilot (many runs in one order) goes out alone. When all are
    // answered, the answers go back to the coordinator in the batch's order.
    const austeilen = (w) => {
      const rest = stapel.auftraege.length - stapel.naechster;
      if (rest <= 0) return;
      const groesse = Math.max(1, Math.min(64, Math.floor(rest / (4 * rechnende.length))));
      const nr = [];
      const bytes = [];
      for (let i = 0; i < groesse; ++i) {
        nr.push(stapel.naechster);
        bytes.push(stapel.auftraege[stapel.naechster]);
        stapel.auftraege[stapel.naechster++] = null;
      }
      w.postMessage({ art: 'rechnen', nr, bytes }, bytes.map((b) => b.buffer));
    };
    for (const w of rechnende) {
      w.onmessage = (nachricht) => {
        if (!arbeiter || arbeiter.koordinator !== koordinator) return;
        const daten = nachricht.data;
        if (daten.art === 'fehler') {
          gescheitert(daten.meldung, '');
          return;
        }
        daten.nr.forEach((nr, i) => {
          stapel.antworten[nr] = daten.bytes[i];
          erledigt += stapel.laeufe[nr];
        });
        stapel.offen -= daten.nr.length;
        if (stapel.offen > 0) {
          fortschrittzeigen(false);
          austeilen(w);
          return;
        }
        fortschrittzeigen(true);
        const antworten = stapel.antworten;
        stapel = null;
        koordinator.postMessage({ art: 'antworten', antworten }, antworten.map((a) => a.buffer));
      };
      w.onerror = (fehler) => gescheitert(String(fehler.message), '');
    }
    koordinator.onmessage = (nachricht) => {
      if (!arbeiter || arbeiter.koordinator !== koordinator) return;
      const daten = nachricht.data;
      if (daten.art === 'beginn') {
        startwertnotiz = daten.text;
        zustandsetzen('Der Versuch beginnt …');
      } else if (daten.art === 'auftraege') {
        stapel = { auftraege: daten.auftraege, laeufe: daten.laeufe, antworten: [], naechster: 0,
          offen: daten.auftraege.length };
        geplant += daten.laeufe.reduce((summe, n) => summe + n, 0);
        fortschrittzeigen(true);
        const einzeln = daten.laeufe.some((n) => n > 1);
        for (const w of rechnende) austeilen(w);
        if (!einzeln) for (const w of rechnende) austeilen(w);
      } else if (daten.art === 'fertig') {
        fertigzeigen(daten);
      } else if (daten.art === 'fehler') {
        gescheitert(daten.meldung, daten.feld);
      }
    };
    koordinator.onerror = (fehler) => gescheitert(String(fehler.message), '');
    laufend(true);
    zustandsetzen('Der Versuch beginnt …');
    koordinator.postMessage({ art: 'versuch', felder: felderlesen() });
  };

  const speichern = (index) => () => {
    if (!ergebnisdateien) return;
    const name = dateinamen[index];
    herunterladen(name, ergebnisdateien[name], name.endsWith('.html') ? 'text/html' : 'text/csv');
  };

  element('startenknopf').addEventListener('click', starten);
  element('abbrechenknopf').addEventListener('click', () => {
    if (arbeiter) beenden('Abgebrochen; es wurde nichts geschrieben.');
  });
  knopfnamen.forEach((k, i) => element(k).addEventListener('click', speichern(i)));

  vellmarkVersuch().then((m) => {
    modul = m;
    listenaufbauen();
    wahlverbinden();
    // The link's arbeiter=N is checked by the C++ as the other values are.
    const gewuenscht = new URLSearchParams(window.location.search).get('arbeiter');
    const zahl = gewuenscht === null ? '' : modul.arbeiterzahl(gewuenscht);
    if (zahl !== '' && !zahl.startsWith('!\t')) arbeiterzahl = Number(zahl);
    const vorgabe = zahl.startsWith('!\t') ? zahl : modul.formularvorgabe(linkargumente().join('\n'));
    if (vorgabe.startsWith('!\t')) {
      // The link is refused as the window refuses its command line; the
      // fields keep the start values.
      meldungzeigen(vorgabe.slice(2));
      felderzeigen(modul.formularvorgabe(''));
    } else {
      felderzeigen(vorgabe);
    }
    element('szenariodatei').addEventListener('change', szenariooeffnen);
    element('szenariospeichernknopf').addEventListener('click', szenariospeichern);
    element('formular').addEventListener('change', linkzeigen);
    element('formular').addEventListener('click', linkzeigen);
    laufend(false);
    linkzeigen();
    zustandsetzen('');
    arbeiterbereiten();
  });
})();
