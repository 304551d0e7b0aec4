#pragma once
// A full list for tree tests and benchmarks: 3,996 channels on 254 transponders of two
// satellites, a bouquet for every third transponder (the others in the "Nessuno" folders) and
// `vuoti` bouquets without transponders.
#include <memory>

#include "data/Dati.h"

namespace quorvin::prova {

std::unique_ptr<Dati> ListaPiena(int vuoti = 20);

}  // namespace quorvin::prova
