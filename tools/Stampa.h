#pragma once
// The printed lists: each layout reads the grid's texts (and, for the satellite letter, the
// transponder table) and drives the printer. A line that would not fit on the page starts the
// next column or page, so the lines-per-page value is a maximum.
#include "data/Dati.h"
#include "platform/Grid.h"
#include "platform/Stampante.h"

namespace quorvin {

// Font "Courier New" at 8 points, millimetres.
void PreparaStampante(Stampante& p);

// Every column of grid rows prima..ultima, rows whose column 1 is empty or "0" left out.
void StampaTabella(Grid& griglia, int prima, int ultima, int righePerPagina, Stampante& p);

// Number, satellite letter and name of channel rows prima..ultima, three columns a page.
void StampaNomi(Grid& griglia, const Dati& d, int prima, int ultima, int righePerPagina, Stampante& p);

// Staging grid rows 0..ultimaRiga with the header repeated on every page. A line wider than
// the page turns the page to landscape, then takes the largest Courier size that fits.
void StampaListaSDX(Grid& griglia, int ultimaRiga, Stampante& p);

}  // namespace quorvin
