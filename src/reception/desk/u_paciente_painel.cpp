/*
 * Reads the patient row and then the photo through two shared query datasets, copying both into
 * the caller's datasets. The first non-empty picture is written to the session's cache folder and
 * shown by its URL.
 */
#include "reception/desk/u_paciente_painel.h"

#include <filesystem>
#include <fstream>

#include "frame/u_dm.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_fotos.h"
#include "platform/ui/misc_controls.h"
#include "platform/ui/session.h"

namespace vel {

namespace {

void Copia(TUniClientDataSet& g, TClientDataSet& destino) {
  try {
    // The source is shared, so it is closed on failure too before the error goes on to the caller.
    g.OpenSetDataTo(destino);
  } catch (...) {
    g.Close();
    throw;
  }
  g.Close();
}

}  // namespace

void CarregaPacientePainel(const Variant& NMatricula, int Unidade, TClientDataSet& Paciente, TClientDataSet& Foto,
                           TImage& Imagem) {
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(TCadsocial.Get_SQL(25));
  g.Params.ParamByName("CD_UNIDADE").SetAsInteger(Unidade);
  g.Params.ParamByName("NMATRICULA").SetValue(NMatricula);
  Copia(g, Paciente);
  // The photo lives in the photo database.
  TUniClientDataSet& gf = dm().cdsGet_Foto;
  gf.Close();
  gf.SetCommandText(TFotos.Get_SQL(2));
  gf.Params.ParamByName("NMATRICULA").SetValue(NMatricula);
  Copia(gf, Foto);
  std::string bytes;
  // FOTO2 counts only when FOTO1 is null or empty.
  for (const char* c : {"FOTO1", "FOTO2"})
    if (bytes.empty() && Foto.Active() && !Foto.IsEmpty())
      if (TField* f = Foto.FindField(c); f && !f->IsNull()) bytes = f->AsString();
  if (bytes.empty()) {
    Imagem.SetUrl("imgs/recepcao/sem_foto.svg");
    return;
  }
  Session& s = Session::Current();
  const std::string nome = "paciente_painel_" + NMatricula.AsString() + ".jpg";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // image gets its URL.
  std::ofstream(std::filesystem::path(s.CacheFolder()) / nome, std::ios::binary) << bytes;
  Imagem.SetUrl(s.CacheUrl(nome));
}

}  // namespace vel
