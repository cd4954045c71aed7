/*
 * Runs the export window for household registrations: it lists the households found by the filters
 * and turns each into a record. Pesquisa fills cdsLista, and the overrides for key, UUID, team
 * code and record all read the row where that dataset stands. Registro also loads the responsible
 * patient into cdsLista_Detalhe before handing both rows to PreencheCadastroDomiciliar. Marca
 * passes the current row and the present time to MarcaEnvioCDT, and AbreRegistro opens the
 * household's own screen and then searches again.
 */
#include "esus/export/cadastro_domiciliar/f_esus_xml_domiciliar.h"

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "esus/export/cadastro_domiciliar/u_pesquisa_cdt.h"
#include "esus/export/cadastro_individual/u_tabelas_ci.h"
#include "esus/export/u_dadotransporte.h"
#include "esus/export/u_plano_esus.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/session.h"

namespace vel::esus {

TfrmESUS_XML_Domiciliar& frmESUS_XML_Domiciliar() { return SessionInstance<TfrmESUS_XML_Domiciliar>(); }

// The lambda defers the lookup, so registering does not create the window.
void RegistraExportadorDomiciliarESUS() {
  RegistraExportadorESUS("frmESUS_XML_Domiciliar", []() -> TfrmESUS_XML_Base& { return frmESUS_XML_Domiciliar(); });
}

namespace {

// The responsible's row: the patient with the household that the patient's own key names.
constexpr const char* kDetalheCDT =
    "SELECT P.NMATRICULA, P.NOME, P.DATANASCIMENTO, P.DATANASCIMENTO+1 AS DATANASCIMENTO_ESUS, P.NCARTAO, P.CPF, "
    "P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, F.FLG_RENDA, F.MES_RESIDE, F.ANO_RESIDE FROM CADSOCIAL P LEFT JOIN "
    "DOMICILIO F ON F.SEGMENTO = P.SEGMENTO AND F.AREA = P.AREA AND F.MICROAREA = P.MICROAREA AND F.FAMILIA = "
    "P.FAMILIA WHERE P.NMATRICULA = :NMATRICULA";

}  // namespace

TfrmESUS_XML_Domiciliar::TfrmESUS_XML_Domiciliar(TComponent* owner) : TfrmESUS_XML_Base(owner, "frmESUS_XML_Domiciliar") {
  SetCaption(".: Exportação das \"Fichas de Cadastro Domiciliar e Territorial\" desta Unidade para o ESUS em XML");
  lbTotal.SetCaption("  Cadastros Encontrados");
  btnPesquisa.SetCaption("Pesquisar Famílias");
  // Moves these controls into the filter panel first; the bounds set below are meant as positions
  // inside it.
  for (TControl* x : std::initializer_list<TControl*>{&lbAgente, &edAgente, &lbFamilia, &edFamilia, &cbSomenteNaoEnviadas})
    x->SetParent(&pnFiltro);
  lbAgente.SetBounds(248, 6, 100, 16);
  edAgente.SetBounds(248, 26, 70, 24);
  lbFamilia.SetBounds(350, 6, 100, 16);
  edFamilia.SetBounds(350, 26, 80, 24);
  // The handler captures this, so it must not run after the window is gone.
  edFamilia.OnExit = [this](TComponent&) { edFamiliaExit(); };
  cbSomenteNaoEnviadas.SetBounds(444, 28, 240, 20);
  cbSomenteNaoEnviadas.SetChecked(true);
  dbgLista.AddColumn("MICROAREA", "M. Área", 60);
  dbgLista.AddColumn("TP_IMOVEL", "Tipo de Imóvel", 140);
  dbgLista.AddColumn("FAMILIA", "Família", 60);
  dbgLista.AddColumn("ENDERECO", "Endereço", 220);
  dbgLista.AddColumn("NUMERO", "Número", 60);
  dbgLista.AddColumn("BAIRRO", "Bairro", 140);
  dbgLista.AddColumn("CNS_RESPONSAVEL", "CNS Resp.", 130);
  dbgLista.AddColumn("NOME_RESPONSAVEL", "Nome do Responsável", 220);
  dbgLista.AddColumn("ESUS_DT_ENVIO", "Ult. Envio", 90);
  dbgLista.AddColumn("ESUS_HR_ENVIO", "...", 70);
  mmLog.SetLines({"Log da exportação..."});
}

TfrmESUS_XML_Domiciliar::~TfrmESUS_XML_Domiciliar() = default;

const TTipoExportacaoESUS& TfrmESUS_XML_Domiciliar::Tipo() const {
  // One description serves all calls; it is built on the first one and holds the address of the
  // household layout's table.
  static const TTipoExportacaoESUS t{&dadotransporte_CDT(),
                                     3,
                                     3,
                                     2,
                                     4,
                                     " - CDT",
                                     "_CADASTRO_DOMICILIAR.zip",
                                     "Nenhum cadastro encontrado de acordo com os filtros informados...",
                                     "Erro ao compactar o lote",
                                     "Erro ao gerar arquivo!",
                                     false,
                                     nullptr,
                                     "CNS_MEDICO"};
  return t;
}

void TfrmESUS_XML_Domiciliar::AplicaFiltros() {
  edAgente.SetText(Filtros.Profissional);
  cbSomenteNaoEnviadas.SetChecked(Filtros.SomenteNaoEnviadas);
}

// CodigoFamiliaCDT has three outcomes here: a code replaces the typed text, an empty string leaves
// the field alone, and no value means an invalid entry, which is reported and cleared.
void TfrmESUS_XML_Domiciliar::edFamiliaExit() {
  const std::optional<std::string> codigo = CodigoFamiliaCDT(edFamilia.Text());
  if (codigo) {
    if (!codigo->empty()) edFamilia.SetText(*codigo);
    return;
  }
  Mensagem("Código inválido", 2);
  edFamilia.SetText("");
  // Focus returns to the field only while it is visible.
  if (edFamilia.Visible()) edFamilia.SetFocus();
}

// Copies the window's filters into a plain structure, with the unit taken from the data module,
// and loads the result into cdsLista. The old list is closed first.
void TfrmESUS_XML_Domiciliar::Pesquisa() {
  cdsLista.Close();
  TFiltrosPesquisaCDT f;
  f.Unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger();
  f.DataInicial = edDataInicial.Date();
  f.DataFinal = edDataFinal.Date();
  f.Familia = edFamilia.Text();
  f.Agente = edAgente.Text();
  f.SomenteNaoEnviados = cbSomenteNaoEnviadas.Checked();
  // A local object that lives until the method returns, so it also ends if the search throws.
  const TMascaraESUS mascara{*this, "Aguarde..."};
  PesquisaCDT(f, cdsLista);
  lbTotal.SetCaption(std::to_string(cdsLista.RecordCount()) + " Cadastros(s) Encontrado(s)");
  if (dbgLista.Visible()) dbgLista.SetFocus();
}

// Wraps a dataset as two readers, one for text and one for dates. A closed or empty dataset, a
// missing column and a null all read as an empty string or 0, so callers need no checks of their
// own. The readers hold a reference and follow the current row: the dataset must outlive them, and
// moving it changes what they return.
TLinhaCDT TfrmESUS_XML_Domiciliar::Linha(TClientDataSet& ds) {
  return {[&ds](std::string_view c) {
            TField* f = ds.Active() && !ds.IsEmpty() ? ds.FindField(std::string(c)) : nullptr;
            return !f || f->IsNull() ? std::string() : f->AsString();
          },
          [&ds](std::string_view c) {
            TField* f = ds.Active() && !ds.IsEmpty() ? ds.FindField(std::string(c)) : nullptr;
            return !f || f->IsNull() ? TDateTime(0) : f->AsDateTime();
          }};
}

// Joins the four parts without a separator or padding: 1, 02, 03 and 0045 give "102030045". The
// same text serves the UUID, the log line and the file name check.
std::string TfrmESUS_XML_Domiciliar::Chave() {
  std::string k;
  for (const char* c : {"SEGMENTO", "AREA", "MICROAREA", "FAMILIA"}) k += cdsLista.FieldByName(c).AsString();
  return k;
}

// Returning true lets the household through; otherwise the reason is recorded with Recusa and
// false is returned.
bool TfrmESUS_XML_Domiciliar::Exporta() {
  // The key names the file: one that could leave the session folder or hide its
  // ending stays out.
  if (ChaveValidaCDT(Chave())) return true;
  Recusa(Identificacao() + " - chave do domicílio imprópria para nome de arquivo");
  return false;
}

std::string TfrmESUS_XML_Domiciliar::LinhaRegistro() {
  return "Exportando domicílio (" + std::to_string(cdsLista.RecNo()) + "/" + std::to_string(cdsLista.RecordCount()) +
         "): " + Chave();
}

std::string TfrmESUS_XML_Domiciliar::Identificacao() { return "domicílio " + Chave(); }

// An ENVIO that is blank or not a number counts as 0, so the UUID can still be formed for such a
// row.
std::string TfrmESUS_XML_Domiciliar::UUID() {
  return UuidCDT(Chave(), NumeroCI(Linha(cdsLista).Texto("ENVIO")).value_or(0));
}

std::string TfrmESUS_XML_Domiciliar::INE() { return Linha(cdsLista).Texto("INE"); }

// Always, trimmed, as the individual registration writes its own: the posting may
// have no team.
void TfrmESUS_XML_Domiciliar::EscreveINE(TNoESUS envelope) { envelope.SetTexto("ineDadoSerializado", Trim(INE())); }

// Loads the responsible's row, then fills the record from the list row, that detail and the unit.
void TfrmESUS_XML_Domiciliar::Registro(TNoESUS envelope) {
  Tdm& d = dm();
  // The query dataset belongs to the data module and is reused, so it is closed before its command
  // is replaced.
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(kDetalheCDT);
  d.cdsGet_Data.Params.ParamByName("NMATRICULA")
      .SetValue(Variant(static_cast<int>(NumeroCI(Linha(cdsLista).Texto("CD_RESPONSAVEL")).value_or(0))));
  // This has to come before Linha(cdsLista_Detalhe) is read below, or the record would take the
  // previous household's responsible. If no patient answers the query, the detail reads as blanks.
  d.cdsGet_Data.OpenSetDataTo(cdsLista_Detalhe);
  TClientDataSet& ua = d.cdsUA;
  const TUnidadeCDT unidade{ua.FieldByName("CNES").AsInteger(), ua.FieldByName("CD_MUNICIPIO").AsString()};
  PreencheCadastroDomiciliar(envelope, Linha(cdsLista), Linha(cdsLista_Detalhe), unidade, PrefereCPF, vel::Date());
}

void TfrmESUS_XML_Domiciliar::Marca(TMarcasESUS& marcas) { MarcaEnvioCDT(marcas, Linha(cdsLista), Now()); }

void TfrmESUS_XML_Domiciliar::AbreRegistro() {
  // Without a current row there is no key to pass to the screen.
  if (!cdsLista.Active() || cdsLista.IsEmpty()) return;
  TClientDataSet& ua = dm().cdsUA;
  // The household's four key parts go separately, not joined as in Chave, together with the unit's
  // municipality and CEP.
  TPedidoTela p{"", "frmESUS_Cadastro_Domiciliar", 0};
  p.Com("edSegmento", cdsLista.FieldByName("SEGMENTO").Value())
      .Com("edArea", cdsLista.FieldByName("AREA").Value())
      .Com("edMicroArea", cdsLista.FieldByName("MICROAREA").Value())
      .Com("edFamilia", cdsLista.FieldByName("FAMILIA").Value())
      .Com("vMunicipio", ua.FieldByName("CD_MUNICIPIO").Value())
      .Com("vCEP", ua.FieldByName("CEP").Value());
  AbreTela(p);
  // The list is a snapshot, so the search runs again after the screen call to pick up changed
  // data.
  Pesquisa();
}

}  // namespace vel::esus
