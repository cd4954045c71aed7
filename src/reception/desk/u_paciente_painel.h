// The patient of a waiting list's patient panel (reception desk, triage queue,
// consulting room): the patient's summary row of the working unit and the photo,
// read into the screen's datasets; the photo goes to the image from the
// session's cache, or a blank figure when the patient has none.
#pragma once

#include "platform/core/variant.h"

namespace vel {

class TClientDataSet;
class TImage;

void CarregaPacientePainel(const Variant& NMatricula, int Unidade, TClientDataSet& Paciente, TClientDataSet& Foto,
                           TImage& Imagem);

}  // namespace vel
