/*
 * Computes one order, either a single replication or a pilot of many replications, and collects
 * daily values through day receivers. A run copies the order into a laufauftrag and attaches a
 * receiver only when days are kept or forwarded. A pilot spreads its runs over threads, averages
 * their daily queue curves and takes settling days from the whole curve and from each half. The
 * byte entry point decodes an order, computes it and encodes the answer, turning a fehler into the
 * answer's message.
 */
#include "auftragsrechnung.h"

#include <algorithm>
#include <vector>

#include "einschwingen.h"
#include "fehler.h"
#include "parallellauf.h"
#include "punktlauf.h"
#include "versuchsablauf.h"
#include "wachstum.h"

namespace vellmark {

namespace {

// What a run hands on of its days: the queue of all types, the arrivals
// and departures for the Welch plot and the growth verdict, and every day
// to a receiver besides.
struct tagesverteilung final : tagesempfaenger {
  // Set only when the growth verdict or the daily series is wanted; forwarding to weiter happens
  // either way.
  bool sammeln = false;
  std::vector<double> schlange;
  std::vector<int32_t> ankuenfte;
  std::vector<int32_t> abfertigungen;
  tagesempfaenger* weiter = nullptr;
  void tag(const tageswerte& w) override {
    if (sammeln) {
      schlange.push_back(w.schlange(0));
      ankuenfte.push_back(w.ankuenfte);
      abfertigungen.push_back(w.abfertigungen);
    }
    if (weiter != nullptr) weiter->tag(w);
  }
};

antwort laufrechnen(const bestellung& b, const rechenumstand& u) {
  laufauftrag a;
  a.punkt = b.punkt;
  a.startwert = b.startwert;
  a.laufnummer = b.laufnummer;
  a.stopp = b.stopp;
  a.einschwingtage = b.einschwingtage;
  a.quantile = b.quantile;
  a.einzelwerte = b.einzelwerte;
  tagesverteilung verteilung;
  verteilung.sammeln = b.befund || b.reihe;
  verteilung.weiter = u.weiter;
  // With nothing to keep and nothing to forward, no receiver is attached.
  if (verteilung.sammeln || u.weiter != nullptr) a.tage = &verteilung;
  antwort r;
  r.ergebnis = punktlaufen(a);
  // The verdict is judged from the whole collected series once the run has ended.
  if (b.befund)
    r.ergebnis.mess.wachstum = befundaus(verteilung.schlange, verteilung.ankuenfte, verteilung.abfertigungen);
  if (b.reihe) r.schlange = std::move(verteilung.schlange);
  return r;
}

// A pilot run's daily mean queue at sea (all types), nothing else.
struct schlangentage final : tagesempfaenger {
  std::vector<double> tage;
  void tag(const tageswerte& w) override { tage.push_back(w.schlange(0)); }
};

// Day by day, the mean over the runs von..bis-1, summed in their order.
std::vector<double> kurvenmittel(const std::vector<schlangentage>& reihen, std::size_t von, std::size_t bis) {
  std::vector<double> mittel;
  for (std::size_t n = von; n < bis; ++n) {
    const std::vector<double>& r = reihen[n].tage;
    mittel.resize(std::max(mittel.size(), r.size()), 0.0);
    for (std::size_t t = 0; t < r.size(); ++t) mittel[t] += r[t] / static_cast<double>(bis - von);
  }
  return mittel;
}

antwort pilotrechnen(const bestellung& b, const rechenumstand& u) {
  // For a pilot laufnummer is the number of runs; a negative number gives no runs.
  std::vector<schlangentage> reihen(static_cast<std::size_t>(std::max(b.laufnummer, 0)));
  parallelausfuehren(
      reihen.size(), u.threads,
      [&](std::size_t n) {
        // Checked before each run, so an abort stops the pilot at the next run it begins.
        if (u.abbruch != nullptr && u.abbruch->load(std::memory_order_relaxed)) throw versuchabgebrochen{};
        laufauftrag a;
        a.punkt = b.punkt;
        a.laufnummer = static_cast<int32_t>(n) + 1;
        // Run n+1 gets seed startwert + n, as laufbestellung.h lays down.
        a.startwert = b.startwert + static_cast<uint32_t>(n);
        a.stopp = b.stopp;
        // Each task writes only its own element, so the runs share no state.
        a.tage = &reihen[n];
        punktlaufen(a);
      },
      [&](std::size_t erledigt) {
        if (u.fortschritt) u.fortschritt(erledigt);
      });
  antwort r;
  r.pilot.mittel = kurvenmittel(reihen, 0, reihen.size());
  r.pilot.tag = einschwingtag(r.pilot.mittel);
  // The halves are runs 0..size/2-1 and size/2..size-1. With 1000 runs that is 0..499 and
  // 500..999; with an odd count the second half gets one more run.
  r.pilot.erste = einschwingtag(kurvenmittel(reihen, 0, reihen.size() / 2));
  r.pilot.zweite = einschwingtag(kurvenmittel(reihen, reihen.size() / 2, reihen.size()));
  return r;
}

} // namespace

antwort auftragrechnen(const bestellung& b, const rechenumstand& u) {
  return b.was == bestellung::art::pilot ? pilotrechnen(b, u) : laufrechnen(b, u);
}

std::string auftragbeantworten(const std::string& bytes) {
  const bestellung b = bestellunglesen(bytes);
  antwort a;
  try {
    a = auftragrechnen(b);
  } catch (const fehler& f) {
    // Cleared so that nothing but the message is set, as antwort requires.
    a = {};
    a.fehlertext = f.what();
    // An empty message would read as success, so a fixed one stands in.
    if (a.fehlertext.empty()) a.fehlertext = "Der Lauf ist gescheitert";
  }
  return antwortschreiben(b, a);
}

} // namespace vellmark
