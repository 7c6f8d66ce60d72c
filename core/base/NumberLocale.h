#pragma once
// Numbers in the "C" locale's form, whatever language the desktop speaks: libraries that
// write numbers with printf (Hamlib's network client among them) would send "12,500000" for
// 12.5 under a German locale. A shell calls it right after its toolkit has set the process's
// locale from the environment.
//
// Window's thread: setlocale is not safe while other threads read the locale.

namespace quelvo::base {

void KeepNumbersInCLocale();

} // namespace quelvo::base
