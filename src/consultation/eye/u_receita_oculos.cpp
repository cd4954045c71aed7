#include "consultation/eye/u_receita_oculos.h"

#include <string>

#include "data/utf8.h"
#include "platform/db/dataset.h"

namespace vel {

namespace {

constexpr const char* kRefracao[] = {"ESF", "CIL", "EIXO"};

constexpr const char* kLentes[] = {"L_OD_ESF",  "L_OD_CIL", "L_OD_EIXO", "L_OE_ESF",  "L_OE_CIL",
                                   "L_OE_EIXO", "L_OD_AD",  "L_OE_AD",   "P_OD_ESF",  "P_OD_CIL",
                                   "P_OD_EIXO", "P_OE_ESF", "P_OE_CIL",  "P_OE_EIXO", "OBS"};

void Copia(const TDataSet& De, const std::string& CampoDe, TDataSet& Para, const std::string& CampoPara) {
  const TField* f = De.FindField(CampoDe);
  Para.FieldByName(CampoPara).SetValue(f ? f->Value() : Variant::Null());
}

}  // namespace

void CopiaRefracao(const TDataSet& Oftalmo, TDataSet& Oculos) {
  const TField* esf = Oftalmo.FindField("REC_OD_ESF");
  const bool perto = esf && esf->AsString().find('+') != std::string::npos;
  const std::string destino = perto ? "P_" : "L_";
  for (const char* olho : {"OD", "OE"}) {
    for (const char* v : kRefracao) Copia(Oftalmo, std::string("REC_") + olho + "_" + v, Oculos, destino + olho + "_" + v);
    Copia(Oftalmo, std::string("REC_") + olho + "_AD", Oculos, std::string("L_") + olho + "_AD");
  }
}

void RepeteReceita(const TDataSet& Origem, TDataSet& Destino) {
  for (const char* campo : kLentes)
    if (Origem.FindField(campo) && Destino.FindField(campo)) Copia(Origem, campo, Destino, campo);
}

void OculosDoPaciente(const TDataSet& Oftalmo, TDataSet& Paciente, const Variant& Data) {
  for (const char* olho : {"OD", "OE"})
    for (const char* v : {"ESF", "CIL", "EIXO", "AD"}) {
      const TField* f = Oftalmo.FindField(std::string("REC_") + olho + "_" + v);
      if (f && !Trim(f->AsString()).empty())
        Paciente.FieldByName(std::string("OCULOS_") + olho + "_" + v).SetValue(f->Value());
    }
  if (const TField* obs = Oftalmo.FindField("REC_OBS"); obs && !Trim(obs->AsString()).empty())
    Paciente.FieldByName("OCULOS_OBS").SetValue(obs->Value());
  Paciente.FieldByName("OCULOS_DATA").SetValue(Data);
}

}  // namespace vel
