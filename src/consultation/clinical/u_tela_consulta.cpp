/*
 * Assembles the parts that consultation forms have in common: the plan summary's layout, the
 * binding of the section texts, the triage values and the triage frame. The layout, binding and
 * building functions run while a form is set up and read no rows. MontaQuadroTriagem and
 * AtualizaFatores run later and work on the sheet held in dmVel's cdsPos. CriaValoresTriagem hands
 * back the controls it made, and the caller keeps that list for MostraValoresAnteriores.
 */
#include "consultation/clinical/u_tela_consulta.h"

#include "consultation/clinical/fr_consulta_clinica_triagem.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"

namespace vel {

// pnPlano must already exist on Tela, as the rows name it as their parent. With Largura 1040 the
// memo is 508 wide and ends at 1032.
void PoeResumoConduta(TForm& Tela, int Largura) {
  const TLayoutRow linhas[] = {
      {.Name = "mmCondutaAuto",
       .Parent = "pnPlano",
       .Bounds = {524, 50, Largura - 532, 108},
       .Hint = "Esta conduta é preenchida de forma automática de acordo com o andamento do atendimento, porém não "
               "ficará gravada. Para considerá-la basta usar os botões abaixo."},
      {.Name = "btnCondutaAtribuir", .Parent = "pnPlano", .Bounds = {524, 162, 120, 28}},
      {.Name = "btnCondutaCompletarAbaixo", .Parent = "pnPlano", .Bounds = {648, 162, 150, 28}},
      {.Name = "btnCondutaCompletarAcima", .Parent = "pnPlano", .Bounds = {802, 162, 150, 28}},
  };
  ApplyLayout(Tela, linhas);
}

// The order matters: cdsTri is put in edit and completed, the old frame goes, and the new one has
// all its settings before Abre_Tela runs.
void MontaQuadroTriagem(TForm& Tela, const char* Nome, TTabSheet& Aba, TfraConsulta_Clinica_Triagem*& Quadro,
                        const TQuadroTriagem& Dados) {
  TdmVel& v = dmVel();
  TClientDataSet& tri = v.cdsTri;
  auto vazio = [&tri](const char* c) { return tri.FieldByName(c).IsNull() || Trim(tri.FieldByName(c).AsString()).empty(); };
  if (!EmEdicao(tri)) tri.Edit();
  // A time already stored stays, so opening the tab again keeps the first one.
  if (tri.FieldByName("HR_ABRIU_TRIAGEM").IsNull()) tri.FieldByName("HR_ABRIU_TRIAGEM").SetAsDateTime(Time());
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  // The user's professional replaces the stored one at each opening; when both the user's and the
  // default are blank, the field keeps its value.
  if (!medico.empty()) tri.FieldByName("CD_MEDICO_TRIAGEM").SetAsString(medico);
  else if (!Dados.ProfissionalPadrao.empty()) tri.FieldByName("CD_MEDICO_TRIAGEM").SetAsString(Dados.ProfissionalPadrao);
  // A specialty already there is kept, and without a professional none is filled in.
  if (!vazio("CD_MEDICO_TRIAGEM") && vazio("CD_ESPEC_TRIAGEM"))
    tri.FieldByName("CD_ESPEC_TRIAGEM").SetValue(v.cdsPos.FieldByName("CD_ESPEC").Value());
  // One triage frame at a time.
  if (TfraConsulta_Clinica_Triagem* antigo = Quadro) {
    // Quadro is emptied before the free, so that nothing reading it meanwhile finds a frame being
    // destroyed.
    Quadro = nullptr;
    Tela.Free(antigo);
  }
  auto& f = Tela.Create<TfraConsulta_Clinica_Triagem>(Nome);
  Quadro = &f;
  f.vFat_Sinais = Dados.Sinais;
  f.vFat_APS = Dados.APS;
  f.vEspec_Padrao = Dados.EspecPadrao;
  f.procedimento = Dados.Procedimento;
  f.escuta = Dados.Escuta;
  f.NMatricula = tri.FieldByName("NMATRICULA").AsInteger();
  f.Data = tri.FieldByName("DATA").IsNull() ? 0 : tri.FieldByName("DATA").AsDateTime();
  f.Mostra_BGrafico = Dados.Grafico;
  f.Mostra_Gestante = Dados.Gestante;
  f.SetParent(&Aba);
  f.SetAlign(alClient);
  f.Abre_Tela();
}

// No pointer in t is tested, so the caller must fill them all.
void LigaTextosConsulta(const TTextosConsulta& t, TDataSource& ficha) {
  for (auto [m, campo] : {std::pair<TDBMemo*, const char*>{t.Alerta, "ALERTA"},
                          {t.AlertaRestrito, "ALERTA_RESTRITO"},
                          {t.Subjetivo, "RECEITA"},
                          {t.Objetivo, "CONDUTA_TRIAGEM"},
                          {t.Avaliacao, "DESCEXCLI"},
                          {t.Plano, "CONDUTA"}}) {
    m->SetDataSource(&ficha);
    m->SetDataField(campo);
  }
  t.CodigoQueixa->SetDataSource(&ficha);
  t.CodigoQueixa->SetDataField("CD_SIA_S");
  t.DescricaoQueixa->SetDataSource(&ficha);
  t.DescricaoQueixa->SetDataField("DE_CIAP_S");
  t.DescricaoQueixa->SetReadOnly(true);
  t.Gestante->SetDataSource(&ficha);
  t.Gestante->SetDataField("FLG_GESTANTE");
  t.Gestante->SetItems({"", "S", "N"});
  t.Gestante->SetReadOnly(true);
}

std::vector<TValorMostrado> CriaValoresTriagem(TForm& tela, TWinControl& painel, TDataSource& ficha,
                                               std::span<const TCampoValor> campos, const std::string& prefixoTitulo,
                                               const std::string& prefixoValor, int largura) {
  std::vector<TValorMostrado> r;
  int x = 4, y = 0;
  for (const TCampoValor& t : campos) {
    const std::string campo = t.campo;
    auto& titulo = tela.Create<TLabel>(prefixoTitulo + campo, t.titulo);
    auto& valor = tela.Create<TDBEdit>(prefixoValor + campo);
    auto& anterior = tela.Create<TLabel>("lbAnt_" + campo);
    const int w = campo == "ALERGIA" ? 260 : 120;
    titulo.SetParent(&painel);
    titulo.SetBounds(x, y, w, 17);
    valor.SetParent(&painel);
    valor.SetBounds(x, y + 18, w - 8, 24);
    valor.SetDataSource(&ficha);
    valor.SetDataField(t.campo);
    valor.SetReadOnly(true);
    anterior.SetParent(&painel);
    anterior.SetBounds(x, y + 44, w, 17);
    anterior.SetFontColor(clGray);
    r.push_back({t.campo, &titulo, &valor, &anterior});
    x += w;
    // The wrap is decided after a value is placed. With largura 1040 the limit is 900: eight
    // values of 120 bring x to 964, so the ninth starts a new row at y 70.
    if (x > largura - 140) {
      x = 4;
      y += 70;
    }
  }
  return r;
}

void MostraValoresAnteriores(const std::vector<TValorMostrado>& valores, TClientDataSet& anterior) {
  for (const TValorMostrado& v : valores) {
    const std::string a = TextoCampo(anterior, v.campo);
    // The empty caption is written too, which clears what an earlier sheet showed.
    v.anterior->SetCaption(a.empty() ? std::string() : "Anterior: " + a);
  }
}

void AtualizaFatores(TClientDataSet& fatores, const std::string& sql) {
  // The flag comes from fatores itself, so the factors must have been read with FLG_FLUTUANTE
  // among their columns.
  if (TextoCampo(fatores, "FLG_FLUTUANTE") == "T") return;
  TClientDataSet& pos = dmVel().cdsPos;
  TPedidoTela p{"", "frmPaciente", 2};
  AbreTela(p.Com("edPaciente", Variant(TextoCampo(pos, "NMATRICULA"))), "Cadastro de Pacientes");
  // The screen's answer is not looked at: the factors are read again however the register was
  // left.
  CopiaConsulta(fatores, sql, {{"NMATRICULA", pos.FieldByName("NMATRICULA").Value()}});
}

}  // namespace vel
