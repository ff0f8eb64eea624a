#pragma once
// The model's Libreria over the program's binding of the shared object "trameo.dll".
// Built only where the binding library (trameo_binding) is part of the build.
#include <memory>

#include "model/libreria.h"

namespace trameo {
class Libreria;
}

namespace model {

// A Libreria that forwards every call to the given binding (which loads the shared object
// at its first call).  A call the binding can't make answers as the library's end row does.
std::unique_ptr<Libreria> CreaLibreriaBinding(trameo::Libreria& binding);

// The program's library: the binding's instance at trameo::PercorsoLibreria.
Libreria& LibreriaProgramma();

}  // namespace model
