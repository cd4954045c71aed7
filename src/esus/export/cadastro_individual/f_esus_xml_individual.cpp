/*
 * Runs the export window for individual registrations. A search fills cdsLista, and the overrides
 * then work on that list's current row: one decides whether the patient goes, others name him in
 * the log, write his record and mark him as sent. Columns reach the mapping through the two
 * callbacks built by Linha(), so the mapping itself never touches the dataset. Registro has to run
 * before Marca for the same patient, because the marks it gets back wait in marcasCI_ until Marca
 * turns them into updates.
 */
#include "esus/export/cadastro_individual/f_esus_xml_individual.h"

#include "data/u_funcoes_data.h"
#include "data/utf8.h"
#include "esus/export/cadastro_individual/u_pesquisa_ci.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_Individual& frmESUS_XML_Individual() { return SessionInstance<TfrmESUS_XML_Individual>(); }

void RegistraExportadorIndividualESUS() {
  // The lambda captures no window. It asks SessionInstance on each call, so the registry holds no
  // reference to one session's form.
  RegistraExportadorESUS("frmESUS_XML_Individual", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_Individual(); });
}

namespace {

std::string Maiusculas(const std::string& t) { return AnsiUpperCase(Trim(t)); }

}  // namespace

TfrmESUS_XML_Individual::TfrmESUS_XML_Individual(TComponent* owner) : TfrmESUS_XML_Base(owner, "frmESUS_XML_Individual") {
  SetCaption(".: Exportação das \"Fichas de Cadastro Individual\" desta Unidade para o ESUS em XML");
  lbTotal.SetCaption("  Pacientes Encontrados");
  btnPesquisa.SetCaption("Pesquisar Pacientes");
  for (TControl* x :
       std::initializer_list<TControl*>{&lbAgente, &edAgente, &lbMatricula, &edMatricula, &cbSomenteNaoEnviadas})
    x->SetParent(&pnFiltro);
  lbAgente.SetBounds(248, 6, 100, 16);
  edAgente.SetBounds(248, 26, 70, 24);
  lbMatricula.SetBounds(350, 6, 100, 16);
  edMatricula.SetBounds(350, 26, 100, 24);
  cbSomenteNaoEnviadas.SetBounds(464, 28, 240, 20);
  cbSomenteNaoEnviadas.SetChecked(true);
  // The registration number gets width 0 but must stay in the dataset: Identificacao, Marca and
  // AbreRegistro read it from the current row.
  dbgLista.AddColumn("NMATRICULA", "Matrícula", 0);
  dbgLista.AddColumn("NOME", "Nome", 260);
  dbgLista.AddColumn("DATANASCIMENTO", "Nascimento", 90);
  dbgLista.AddColumn("NCARTAO", "Cartão SUS", 130);
  dbgLista.AddColumn("MICROAREA", "M.A.", 50);
  dbgLista.AddColumn("CNS_MEDICO", "Prof. Responsável", 130);
  dbgLista.AddColumn("INE", "INE", 90);
  dbgLista.AddColumn("ESUS_DT_ENVIO", "Ult. Envio", 90);
  dbgLista.AddColumn("ESUS_HR_ENVIO", "...", 70);
  mmLog.SetLines({"Log da exportação..."});
}

TfrmESUS_XML_Individual::~TfrmESUS_XML_Individual() = default;

// Built on the first call and then shared by every window, so the returned reference stays valid
// and nothing specific to one session may be put in it.
const TTipoExportacaoESUS& TfrmESUS_XML_Individual::Tipo() const {
  static const TTipoExportacaoESUS t{&dadotransporte_CI(),
                                     2,
                                     5,
                                     6,
                                     2,
                                     " - CI",
                                     "_CADASTRO_INDIVIDUAL.zip",
                                     "Nenhum cadastro encontrado de acordo com os filtros informados...",
                                     "Erro ao compactar o lote",
                                     "Erro ao gerar arquivo!",
                                     false,
                                     nullptr,
                                     "CNS_MEDICO"};
  return t;
}

// Copies the professional and the not-sent choice into the controls. Pesquisa reads the controls
// and not Filtros, so this has an effect only when it runs before the search.
void TfrmESUS_XML_Individual::AplicaFiltros() {
  edAgente.SetText(Filtros.Profissional);
  cbSomenteNaoEnviadas.SetChecked(Filtros.SomenteNaoEnviadas);
}

void TfrmESUS_XML_Individual::Pesquisa() {
  // Closed first, so that a search that throws, as for a registration number that is not numeric,
  // does not leave the previous patients listed under the new filters.
  cdsLista.Close();
  TFiltrosPesquisaCI f;
  f.Unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger();
  f.DataInicial = edDataInicial.Date();
  f.DataFinal = edDataFinal.Date();
  f.Matricula = edMatricula.Text();
  f.Agente = edAgente.Text();
  f.SomenteNaoEnviados = cbSomenteNaoEnviadas.Checked();
  {
    // The inner block ends the mask's lifetime before the total and the focus are set, and also
    // when PesquisaCI throws.
    const TMascaraESUS mascara{*this, "Aguarde..."};
    PesquisaCI(f, cdsLista);
  }
  lbTotal.SetCaption(std::to_string(cdsLista.RecordCount()) + " Paciente(s) Encontrado(s)");
  if (dbgLista.Visible()) dbgLista.SetFocus();
}

bool TfrmESUS_XML_Individual::Exporta() {
  // Without a birth date the record is refused with its log line.
  TField& nascimento = cdsLista.FieldByName("DATANASCIMENTO");
  // The null test comes first, so no age is worked out from an empty date. An age equal to
  // kIdadeMaximaCI still passes; one year more is left out.
  return nascimento.IsNull() || IdadeCI(nascimento.AsDateTime(), vel::Date()) <= kIdadeMaximaCI;
}

std::string TfrmESUS_XML_Individual::LinhaRegistro() {
  return "Exportando paciente (" + std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount()) +
         "): " + Maiusculas(cdsLista.FieldByName("NOME").AsString());
}

std::string TfrmESUS_XML_Individual::Identificacao() {
  return "paciente " + cdsLista.FieldByName("NMATRICULA").AsString() + " (" +
         Maiusculas(cdsLista.FieldByName("NOME").AsString()) + ")";
}

TLinhaCI TfrmESUS_XML_Individual::Linha() {
  // Both callbacks read whatever row is current when they are called, so the result must be used
  // before the list moves. A null column becomes empty text or date 0, which the mapping tests
  // for.
  return {[this](std::string_view c) {
            TField& f = cdsLista.FieldByName(std::string(c));
            return f.IsNull() ? std::string() : f.AsString();
          },
          [this](std::string_view c) {
            TField& f = cdsLista.FieldByName(std::string(c));
            return f.IsNull() ? TDateTime(0) : f.AsDateTime();
          }};
}

// Works from the same NMATRICULA and ENVIO columns as the record's own uuid element, so the two
// agree as long as the row is unchanged between the calls.
std::string TfrmESUS_XML_Individual::UUID() { return UuidLinhaCI(Linha()); }

void TfrmESUS_XML_Individual::EscreveINE(TNoESUS envelope) {
  // Always, as stored: the posting may have no team.
  TField& ine = cdsLista.FieldByName("INE");
  envelope.SetTexto("ineDadoSerializado", ine.IsNull() ? std::string() : ine.AsString());
}

void TfrmESUS_XML_Individual::Registro(TNoESUS envelope) {
  TClientDataSet& ua = dm().cdsUA;
  const TUnidadeCI unidade{ua.FieldByName("CNES").AsString(), ua.FieldByName("CD_MUNICIPIO").AsString()};
  // The assignment happens only if the fill returns. After a refused patient marcasCI_ still holds
  // the previous one's marks, so Marca belongs only after a Registro that succeeded.
  marcasCI_ = PreencheCadastroIndividual(envelope, Linha(), unidade, PrefereCPF, vel::Date());
}

void TfrmESUS_XML_Individual::Marca(TMarcasESUS& marcas) {
  MarcaEnvioCI(marcas, cdsLista.FieldByName("NMATRICULA").AsInteger(), marcasCI_, Now());
}

void TfrmESUS_XML_Individual::AbreRegistro() {
  // Without an open list that has rows there is no current patient to open.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  TPedidoTela p{"", "frmESUS_Cadastro_Individual", 0};
  AbreTela(p.Com("NMATRICULA", cdsLista.FieldByName("NMATRICULA").Value()));
  // Searches again once AbreTela returns, so the list shows the rows as stored then. A patient who
  // no longer meets the filters drops out of it.
  Pesquisa();
}

}  // namespace vel::esus
