'use strict';
// Offers bytes as a download under a name, as both pages do with what the
// compiled code made.
const herunterladen = (name, inhalt, art) => {
  const adresse = URL.createObjectURL(new Blob([inhalt], { type: art }));
  const verweis = document.createElement('a');
  verweis.href = adresse;
  verweis.download = name;
  document.body.appendChild(verweis);
  verweis.click();
  verweis.remove();
  setTimeout(() => URL.revokeObjectURL(adresse), 10000);
};
