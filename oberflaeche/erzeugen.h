#pragma once
// Qt frees a child together with its parent, so every control, timer and
// delegate of the program is made here and handed to its parent at once.
#include <QString>

namespace vellmark {

template <class T, class E>
T* erzeugen(E* eltern, const QString& name = QString()) {
  T* kind = new T(eltern);
  if (!name.isEmpty()) kind->setObjectName(name);
  return kind;
}

} // namespace vellmark
