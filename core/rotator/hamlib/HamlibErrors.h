#pragma once
// What a Hamlib error (a call's negative return) means to us: a text of our own for the
// operator, and whether the controller is gone. Hamlib's own rigerror() is never called: it
// returns one static buffer, shared by every thread, that also gathers its debug output.

#include <string>

namespace quelvo::rotator {

// Our text for the error result (RIG_OK is no error and has none).
std::string HamlibErrorText(int result);

// True for the errors after which the controller does not answer (a time-out, an I/O or
// protocol error, a lost connection, a bus fault, no power): the worker closes it and the
// driver opens it again later. A refused command leaves it open; a refused read does not
// (HamlibWorker).
bool MeansControllerGone(int result);

} // namespace quelvo::rotator
