'use strict';
// The harbour page: the controls call the compiled engine (hafenbindung),
// which hands back what the views show as text lines; this only moves
// those into the elements, by textContent, and keeps the run going: minute
// steps on a timer in continuous mode, slices of events in discrete mode.
(() => {
  const element = (id) => document.getElementById(id);
  const svgns = 'http://www.w3.org/2000/svg';
  const zeitfaktoren = { zf1radiobutton: 60000, zf100radiobutton: 600, zf1000radiobutton: 60, zf6000radiobutton: 10 };
  const autostopfelder = ['autostoptagedit', 'autostopstundeedit', 'autostopminuteedit'];
  let m = null;
  let aufruf = null;
  let pausiert = false;
  let stetig = null; // the continuous run's timer and its minute count
  let diskret = false;
  const kanal = new MessageChannel();

  const meldungzeigen = (text) => {
    element('meldung').textContent = text;
    element('meldung').hidden = text === '';
  };
  const svgelement = (art, eigenschaften, text) => {
    const e = document.createElementNS(svgns, art);
    for (const [k, v] of Object.entries(eigenschaften)) e.setAttribute(k, String(v));
    if (text !== undefined) e.textContent = text;
    return e;
  };

  const panelaufbauen = () => {
    const ziel = element('statistikbloecke');
    let block = null;
    const zeilennamen = ['Alle', 'Typ 1', 'Typ 2', 'Typ 3'];
    let r = 0;
    for (const zeile of aufruf('hafenpanel').split('\n').filter((z) => z !== '')) {
      const [art, text] = zeile.split('\t');
      if (art === 'block') {
        block = document.createElement('div');
        const titel = document.createElement('h3');
        titel.textContent = text;
        block.appendChild(titel);
        ziel.appendChild(block);
        r = 0;
      } else {
        const wertzeile = document.createElement('div');
        wertzeile.className = 'wertzeile';
        const name = document.createElement('span');
        name.id = 'stat' + text;
        name.textContent = zeilennamen[r++];
        const wert = document.createElement('span');
        wert.id = text;
        wert.textContent = '0';
        wertzeile.append(name, wert);
        block.appendChild(wertzeile);
      }
    }
  };

  const bildaufbauen = () => {
    for (let t = 0; t < 3; ++t) {
      element('warteschlangen').appendChild(svgelement('text', { id: `anzahltyp${t + 1}`, x: 90 + 100 * t, y: 40,
        class: 'bildtext' }, `Typ ${t + 1}: 0`));
    }
  };

  // Stations and tugs as many as the run has; drawn anew when that changes.
  let gezeichnet = '';
  const hafenzeichnen = (stationen, schlepper) => {
    if (gezeichnet === `${stationen}/${schlepper}`) return;
    gezeichnet = `${stationen}/${schlepper}`;
    element('stationen').replaceChildren();
    const breite = (360 - 10 * (stationen - 1)) / stationen;
    for (let s = 0; s < stationen; ++s) {
      const x = 10 + s * (breite + 10);
      element('stationen').appendChild(svgelement('rect', { id: `station${s + 1}`, x, y: 200, width: breite,
        height: 40, class: 'station' }));
      element('stationen').appendChild(svgelement('text', { x: x + breite / 2, y: 255, 'text-anchor': 'middle',
        class: 'bildtext' }, breite >= 70 ? `Station ${s + 1}` : `St. ${s + 1}`));
      element('stationen').appendChild(svgelement('text', { id: `stationlabel${s + 1}`, x: x + breite / 2, y: 225,
        'text-anchor': 'middle', class: 'bildtext' }, ''));
    }
    element('schlepperliste').replaceChildren();
    for (let b = 0; b < schlepper; ++b) {
      const boot = svgelement('g', { id: b === 0 ? 'schlepper' : `schlepper${b + 1}` });
      boot.appendChild(svgelement('rect', { id: b === 0 ? 'schlepperrumpf' : `schlepperrumpf${b + 1}`, width: 60,
        height: 22, rx: 6, class: 'rumpf' }));
      boot.appendChild(svgelement('text', { id: b === 0 ? 'schlepperlabel' : `schlepperlabel${b + 1}`, x: 30, y: 15,
        'text-anchor': 'middle', class: 'bildtext' }, ''));
      element('schlepperliste').appendChild(boot);
    }
  };

  // The tugs' tops at the sea and in the harbour.
  const schlepperoben = 60;
  const schlepperunten = 150;
  const bildzeigen = (teile) => {
    const [anzahl1, anzahl2, anzahl3] = teile;
    [anzahl1, anzahl2, anzahl3].forEach((a, t) => { element(`anzahltyp${t + 1}`).textContent = `Typ ${t + 1}: ${a}`; });
    const stationen = Number(teile[3]);
    const schlepper = Number(teile[4 + stationen]);
    hafenzeichnen(stationen, schlepper);
    teile.slice(4, 4 + stationen).forEach((s, i) => {
      const [tanker, fertig] = s.split('|');
      element(`stationlabel${i + 1}`).textContent = tanker;
      element(`station${i + 1}`).setAttribute('class', fertig ? 'fertig' : 'station');
    });
    const frei = [];
    teile.slice(5 + stationen, 5 + stationen + schlepper).forEach((b, i) => {
      const [ladung, dienst, weg] = b.split('|');
      const nr = i === 0 ? '' : String(i + 1);
      // The engine's way from the sea (0) to the harbour (1000), stepped
      // minute by minute on a trip as in the window's picture.
      const y = schlepperoben + (schlepperunten - schlepperoben) * Number(weg) / 1000;
      element(`schlepper${nr}`).setAttribute('transform', `translate(${160 + 80 * i} ${y})`);
      element(`schlepperrumpf${nr}`).setAttribute('class', dienst === 'dienst' ? 'rumpf' : 'rumpf frei');
      element(`schlepperlabel${nr}`).textContent = ladung;
      if (dienst !== 'dienst') frei.push(i + 1);
    });
    // One tug is "Schlepper dienstfrei", as in the window; of two, the one named.
    element('schlepperzustand').textContent = frei.length === 0 ? ''
      : schlepper === 1 ? 'Schlepper dienstfrei'
        : frei.map((n) => `Schlepper ${n} dienstfrei`).join(', ');
  };

  const zeigen = (ganz) => {
    let liste = null;
    let gestoppt = false;
    for (const zeile of aufruf('hafenanzeige', ganz ? 1 : 0).split('\n')) {
      const teile = zeile.split('\t');
      switch (teile[0]) {
        case 'uhr':
          element('simtaglabel').textContent = teile[1];
          element('simzeitlabel').textContent = teile[2];
          break;
        case 'liste': liste = []; break;
        case 'ereignis': liste.push(teile[1]); break;
        case 'wert':
          element(teile[1]).textContent = teile[2];
          element(teile[1]).dataset.minuten = teile[3];
          break;
        case 'bild': bildzeigen(teile.slice(1)); break;
        case 'meldung': meldungzeigen(teile[1]); break;
        case 'gestoppt': gestoppt = true; break;
        default: break;
      }
    }
    if (liste) {
      element('erlistbox').replaceChildren(...liste.map((text) => {
        const eintrag = document.createElement('li');
        eintrag.textContent = text;
        return eintrag;
      }));
    }
    if (gestoppt) leerlauf();
  };

  const zfbuttons = (an) => { for (const id of Object.keys(zeitfaktoren)) element(id).disabled = !an; };

  const steuerunglauf = () => {
    element('simstartbutton').disabled = true;
    element('simpausebutton').disabled = false;
    element('simstopbutton').disabled = false;
    element('stetigradiobutton').disabled = true;
    element('diskretradiobutton').disabled = true;
    zfbuttons(false);
    element('autostopcheckbox').disabled = true;
    for (const f of autostopfelder) element(f).disabled = true;
  };

  const leerlauf = () => {
    if (stetig) clearInterval(stetig.timer);
    stetig = null;
    diskret = false;
    pausiert = false;
    element('simpausebutton').textContent = 'Pause';
    element('simstopbutton').disabled = true;
    element('simpausebutton').disabled = true;
    element('simstartbutton').disabled = false;
    element('stetigradiobutton').disabled = false;
    element('diskretradiobutton').disabled = false;
    zfbuttons(element('stetigradiobutton').checked);
    element('autostopcheckbox').disabled = false;
    for (const f of autostopfelder) element(f).disabled = !element('autostopcheckbox').checked;
    element('simstartbutton').dataset.laeuft = '';
  };

  const zeitfaktor = () => zeitfaktoren[Object.keys(zeitfaktoren).find((id) => element(id).checked)];

  // Continuous mode: the minute steps due since the start (or the last
  // change of factor), at most a display frame's worth late.
  const stetiglaufen = () => {
    stetig = { beginn: performance.now(), schritte: 0, abstand: zeitfaktor(), timer: 0 };
    stetig.timer = setInterval(() => {
      const faellig = Math.floor((performance.now() - stetig.beginn) / stetig.abstand) - stetig.schritte;
      if (faellig <= 0) return;
      stetig.schritte += faellig;
      aufruf('hafenminuten', Math.min(faellig, 1000));
      zeigen(false);
    }, Math.min(zeitfaktor(), 20));
  };

  // Discrete mode: a slice of events, then the page draws and answers
  // before the next one.
  kanal.port1.onmessage = () => {
    if (!diskret) return;
    const weiter = aufruf('hafendiskret', 12);
    if (!weiter) {
      zeigen(false);
      return;
    }
    requestAnimationFrame(() => zeigen(false));
    kanal.port2.postMessage(0);
  };

  const starten = () => {
    meldungzeigen('');
    const antwort = aufruf('hafenstarten', element('simulationslaufedit').value,
      element('autostopcheckbox').checked ? 1 : 0, ...autostopfelder.map((f) => element(f).value));
    if (antwort !== '') {
      meldungzeigen(antwort);
      return;
    }
    element('simulationslaufedit').value = String(aufruf('hafenlaufnummer'));
    element('simstartbutton').dataset.laeuft = '1';
    steuerunglauf();
    zeigen(true);
    if (element('stetigradiobutton').checked) {
      stetiglaufen();
    } else {
      element('simpausebutton').disabled = true;
      diskret = true;
      kanal.port2.postMessage(0);
    }
  };

  const pause = () => {
    element('simstartbutton').disabled = true;
    if (!pausiert) {
      clearInterval(stetig.timer);
      zfbuttons(true);
      pausiert = true;
      element('simpausebutton').textContent = 'Weiter';
    } else {
      zfbuttons(false);
      pausiert = false;
      element('simpausebutton').textContent = 'Pause';
      stetiglaufen();
    }
  };

  const stoppen = () => {
    aufruf('hafenstoppen');
    zeigen(false);
    leerlauf();
  };

  // The settings dialog: filled from the run's settings at every opening;
  // "OK" takes all fields or, with a bad one, nothing and stays open.
  const optionmeldung = (text) => {
    element('optionmeldung').textContent = text;
    element('optionmeldung').hidden = text === '';
  };
  const einstellungenoeffnen = () => {
    const [stunde, minute, strategie, moral, stationen, schlepper] = aufruf('hafeneinstellungen').split('\t');
    element('beginnstundeedit').value = stunde;
    element('beginnminuteedit').value = minute;
    element('strategiecombobox').selectedIndex = Number(strategie);
    element(moral === 'fleissig' ? 'fleissigradiobutton' : 'faulradiobutton').checked = true;
    element('stationenedit').value = stationen;
    element('schlepperedit').value = schlepper;
    optionmeldung('');
    element('optionform').showModal();
  };
  const einstellungenuebernehmen = () => {
    const antwort = aufruf('hafeneinstellungensetzen', element('beginnstundeedit').value,
      element('beginnminuteedit').value, element('strategiecombobox').selectedIndex,
      element('fleissigradiobutton').checked ? 1 : element('faulradiobutton').checked ? 0 : -1,
      element('stationenedit').value, element('schlepperedit').value);
    if (antwort !== '') {
      optionmeldung(antwort);
      return;
    }
    element('optionform').close();
    // Every OK chooses the sheet anew, as in the window.
    const blatt = aufruf('hafenblatt');
    if (blatt >= 0) element('tabellencombobox').selectedIndex = blatt;
  };

  // The export: the opened workbook's content goes into the engine's
  // buffer, the project's workbook code writes the row into it in memory,
  // and the changed workbook comes back as a download under its own name
  // (and stays the page's workbook for the next "Ja").
  let arbeitsmappe = null;
  const mappeoeffnen = async () => {
    const datei = element('mappendatei').files[0];
    if (!datei) return;
    arbeitsmappe = { name: datei.name, inhalt: new Uint8Array(await datei.arrayBuffer()) };
    element('mappenname').textContent = `Geöffnet: ${datei.name}`;
  };
  const exportieren = () => {
    meldungzeigen('');
    if (!arbeitsmappe) {
      meldungzeigen('Bitte öffnen Sie zuerst die Arbeitsmappe (vellmark_auswertung.xls).');
      return;
    }
    const blatt = element('tabellencombobox').selectedIndex;
    let antwort = '';
    for (const bestaetigt of [0, 1]) {
      // The buffer first: making it may grow the memory, which renews HEAPU8.
      const puffer = aufruf('hafenpuffer', arbeitsmappe.inhalt.length);
      m.HEAPU8.set(arbeitsmappe.inhalt, puffer);
      antwort = aufruf('hafenexport', arbeitsmappe.name, blatt, bestaetigt);
      if (!antwort.startsWith('?\t')) break;
      if (!window.confirm(antwort.slice(2))) return;
    }
    if (antwort !== '') {
      meldungzeigen(antwort);
      return;
    }
    const anfang = aufruf('hafenmappe');
    const neu = m.HEAPU8.slice(anfang, anfang + aufruf('hafenmappenlaenge'));
    arbeitsmappe = { name: arbeitsmappe.name, inhalt: neu };
    herunterladen(arbeitsmappe.name, neu, 'application/vnd.ms-excel');
  };

  // Scenarios: the file's bytes go to the engine's buffer and the C++ reads
  // them (the page only shows its answer); saving and the link are the
  // C++'s text too, with the page's automatic stop.
  const autostopwerte = () => [element('autostopcheckbox').checked ? 1 : 0,
    ...autostopfelder.map((f) => element(f).value)];
  const szenariozeigen = () => {
    const [an, ...stopp] = aufruf('hafenautostopp').split('\t');
    element('autostopcheckbox').checked = an === '1';
    if (an === '1') autostopfelder.forEach((f, i) => { element(f).value = stopp[i]; });
    for (const f of autostopfelder) element(f).disabled = !element('autostopcheckbox').checked;
    const blatt = aufruf('hafenblatt');
    if (blatt >= 0) element('tabellencombobox').selectedIndex = blatt;
    linkzeigen();
  };
  const linkzeigen = () => {
    const link = aufruf('hafenszenarioausgabe', 1, ...autostopwerte());
    // Only a query the C++ made, always beginning with "?", goes into the address.
    if (link.startsWith('?')) element('szenariolink').href = window.location.pathname + link;
  };
  const szenariooeffnen = async () => {
    const datei = element('szenariodatei').files[0];
    element('szenariodatei').value = '';
    if (!datei) return;
    meldungzeigen('');
    // One byte past the largest scenario, so that the C++ refuses a larger file.
    const inhalt = new Uint8Array(await datei.slice(0, aufruf('hafenszenariogrenze') + 1).arrayBuffer());
    const puffer = aufruf('hafenpuffer', inhalt.length);
    m.HEAPU8.set(inhalt, puffer);
    const antwort = aufruf('hafenszenariooeffnen', ...autostopwerte());
    if (antwort !== '') {
      meldungzeigen(`Das Szenario „${datei.name}“ wird nicht geöffnet: ${antwort}`);
      return;
    }
    szenariozeigen();
  };
  const szenariospeichern = () => {
    meldungzeigen('');
    const text = aufruf('hafenszenarioausgabe', 0, ...autostopwerte());
    if (text.startsWith('!\t')) {
      meldungzeigen(text.slice(2));
      return;
    }
    herunterladen('hafen-szenario.txt', text, 'text/plain;charset=utf-8');
  };

  vellmarkHafen().then((modul) => {
    m = modul;
    const texte = new Set(['hafenanzeige', 'hafenpanel', 'hafenstarten', 'hafenlink', 'hafenszenariooeffnen',
      'hafenautostopp', 'hafenszenarioausgabe', 'hafeneinstellungen',
      'hafeneinstellungensetzen', 'hafenstrategien', 'hafentabellen', 'hafenexport']);
    aufruf = (name, ...argumente) => m.ccall(name, texte.has(name) ? 'string' : 'number',
      argumente.map((a) => (typeof a === 'string' ? 'string' : 'number')), argumente);
    panelaufbauen();
    bildaufbauen();
    for (const name of aufruf('hafenstrategien').split('\n').filter((z) => z !== '')) {
      const eintrag = document.createElement('option');
      eintrag.textContent = name;
      element('strategiecombobox').appendChild(eintrag);
    }
    element('simoptionsbutton').addEventListener('click', einstellungenoeffnen);
    element('okbutton').addEventListener('click', einstellungenuebernehmen);
    element('cancelbutton').addEventListener('click', () => element('optionform').close());
    // Esc does not close it; only the buttons do, as in the window.
    element('optionform').addEventListener('cancel', (e) => e.preventDefault());
    element('simoptionsbutton').disabled = false;
    for (const name of aufruf('hafentabellen').split('\n').filter((z) => z !== '')) {
      const eintrag = document.createElement('option');
      eintrag.textContent = name;
      element('tabellencombobox').appendChild(eintrag);
    }
    element('tabellencombobox').selectedIndex = 0;
    element('mappendatei').addEventListener('change', mappeoeffnen);
    element('excelbutton').addEventListener('click', exportieren);
    element('excelbutton').disabled = false;
    // The link's values (?startwert=N&strategie=P123, the scenario's keys),
    // read by the C++ as a scenario is; a refusal is shown and changes nothing.
    const antwort = aufruf('hafenlink', window.location.search);
    if (antwort !== '') meldungzeigen(antwort);
    szenariozeigen();
    element('szenariodatei').addEventListener('change', szenariooeffnen);
    element('szenariospeichernbutton').addEventListener('click', szenariospeichern);
    element('szenariodatei').disabled = false;
    element('szenariospeichernbutton').disabled = false;
    // The link follows every change of the settings and the stop.
    element('okbutton').addEventListener('click', linkzeigen);
    for (const f of ['autostopcheckbox', ...autostopfelder]) element(f).addEventListener('change', linkzeigen);
    element('simstartbutton').addEventListener('click', starten);
    element('simpausebutton').addEventListener('click', pause);
    element('simstopbutton').addEventListener('click', stoppen);
    element('autostopcheckbox').addEventListener('change', () => {
      for (const f of autostopfelder) element(f).disabled = !element('autostopcheckbox').checked;
    });
    element('stetigradiobutton').addEventListener('change', () => zfbuttons(true));
    element('diskretradiobutton').addEventListener('change', () => zfbuttons(false));
    zeigen(true);
    leerlauf();
    document.body.dataset.bereit = '1';
  });
})();
