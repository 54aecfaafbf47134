#pragma once
// What a new file must take over from the one it replaces besides owner and
// mode: the POSIX ACL (which alone says who else may read or write it) and
// the extended attributes users set.
#include <string>
#include <sys/types.h>

namespace vellmark {

// Gives the new file (open as neu) the rights of the file at quelle: mode
// (without set-id bits if ohnesetid), POSIX ACL, and every extended
// attribute but the system's security labels, which the system gives a new
// file itself. An ACL the new file took from its folder's default ACL goes
// when quelle has none, so no right is widened. Throws fehler with a German
// reason ("ihre Zugriffsrechteliste ...") when something cannot be taken
// over.
void rechteuebernehmen(const std::string& quelle, int neu, mode_t modus);

// The same for a copy that only needs to be readable by those who may read
// quelle (a backup): failures leave the copy readable by its owner alone.
void rechteuebernehmenwennmoeglich(const std::string& quelle, int neu, mode_t modus);

} // namespace vellmark
