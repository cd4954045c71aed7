#include "billing/f_apac.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "data/u_estados_tela.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_faixa_texto.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_apac.h"
#include "model/u_classe_procedficha.h"
#include "platform/core/errors.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmAPAC& frmAPAC() { return SessionInstance<TfrmAPAC>(); }

namespace {

constexpr const char* kImgSimApac = "imgs/fichas/checked.svg";
constexpr const char* kImgNaoApac = "imgs/fichas/unchecked.svg";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmAPAC", .Bounds = {0, 0, 1010, 690}, .Caption = ".: APAC"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnLancamentos", .Parent = "pnTopo", .Bounds = {5, 6, 110, 28}},
    {.Name = "pnRodape", .Align = alBottom, .Height = 42},
    {.Name = "btnSair", .Parent = "pnRodape", .Bounds = {5, 7, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnRodape", .Bounds = {98, 7, 90, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "btnCancelar", .Parent = "pnRodape", .Bounds = {191, 7, 90, 28}},
    {.Name = "pnNavegar", .Parent = "pnRodape", .Bounds = {680, 4, 320, 34}},
    {.Name = "btnPrimeiro", .Parent = "pnNavegar", .Bounds = {0, 3, 40, 28}},
    {.Name = "btnAnterior", .Parent = "pnNavegar", .Bounds = {43, 3, 40, 28}},
    {.Name = "btnProximo", .Parent = "pnNavegar", .Bounds = {86, 3, 40, 28}},
    {.Name = "btnUltimo", .Parent = "pnNavegar", .Bounds = {129, 3, 40, 28}},
    {.Name = "lblRegistro", .Parent = "pnNavegar", .Bounds = {180, 8, 120, 20}, .Caption = "0/0"},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "tsCadastro", .Parent = "pgcPrincipal", .Caption = "   Cadastro   "},
    {.Name = "tsVisualizar", .Parent = "pgcPrincipal", .Caption = "   Visualizar   "},
    // The record page.
    {.Name = "gbDetalhes", .Parent = "tsCadastro", .Bounds = {6, 4, 990, 340}},
    {.Name = "lblNFICHA", .Parent = "gbDetalhes", .Bounds = {8, 4, 70, 17}},
    {.Name = "dbeNFICHA", .Parent = "gbDetalhes", .Bounds = {8, 20, 80, 24}, .Tag = 1},
    {.Name = "lblDATA", .Parent = "gbDetalhes", .Bounds = {94, 4, 70, 17}},
    {.Name = "dbeDATA", .Parent = "gbDetalhes", .Bounds = {94, 20, 90, 24}, .Tag = 1},
    {.Name = "lblHORA", .Parent = "gbDetalhes", .Bounds = {190, 4, 60, 17}},
    {.Name = "dbeHORA", .Parent = "gbDetalhes", .Bounds = {190, 20, 60, 24}, .Tag = 1},
    {.Name = "lblTIPOFICHA", .Parent = "gbDetalhes", .Bounds = {256, 4, 100, 17}},
    {.Name = "dbeCD_TIPOFICHA", .Parent = "gbDetalhes", .Bounds = {256, 20, 45, 24}, .Tag = 1},
    {.Name = "dbeTIPOFICHA", .Parent = "gbDetalhes", .Bounds = {303, 20, 200, 24}, .Tag = 1},
    {.Name = "lblPACIENTE", .Parent = "gbDetalhes", .Bounds = {510, 4, 100, 17}},
    {.Name = "dbeNMATRICULA", .Parent = "gbDetalhes", .Bounds = {510, 20, 70, 24}, .Tag = 1},
    {.Name = "dbePACIENTE", .Parent = "gbDetalhes", .Bounds = {582, 20, 320, 24}, .Tag = 1},
    {.Name = "lblIDADE", .Parent = "gbDetalhes", .Bounds = {908, 4, 60, 17}},
    {.Name = "dbeIDADE", .Parent = "gbDetalhes", .Bounds = {908, 20, 60, 24}, .Tag = 1},
    {.Name = "lblMEDICO", .Parent = "gbDetalhes", .Bounds = {8, 48, 100, 17}},
    {.Name = "dbeTIPCODIGO", .Parent = "gbDetalhes", .Bounds = {8, 64, 45, 24}, .Tag = 1},
    {.Name = "dbeCD_MEDICO", .Parent = "gbDetalhes", .Bounds = {55, 64, 80, 24}, .Tag = 1},
    {.Name = "dbeMEDICO", .Parent = "gbDetalhes", .Bounds = {137, 64, 300, 24}, .Tag = 1},
    {.Name = "lblESPEC", .Parent = "gbDetalhes", .Bounds = {444, 48, 100, 17}},
    {.Name = "dbeCD_ESPEC", .Parent = "gbDetalhes", .Bounds = {444, 64, 50, 24}, .Tag = 1},
    {.Name = "dbeESPECIFICACAO", .Parent = "gbDetalhes", .Bounds = {496, 64, 300, 24}, .Tag = 1},
    {.Name = "lblCBO", .Parent = "gbDetalhes", .Bounds = {802, 48, 60, 17}},
    {.Name = "dbeCD_CBO", .Parent = "gbDetalhes", .Bounds = {802, 64, 90, 24}, .Tag = 1},
    {.Name = "lblAPAC", .Parent = "gbDetalhes", .Bounds = {8, 96, 120, 17}},
    {.Name = "dbeAPAC", .Parent = "gbDetalhes", .Bounds = {8, 112, 130, 24}},
    {.Name = "lblVigencia", .Parent = "gbDetalhes", .Bounds = {146, 96, 200, 17}},
    {.Name = "dbeDT_INICIO_VALIDADE", .Parent = "gbDetalhes", .Bounds = {146, 112, 120, 24}},
    {.Name = "dbeDT_FIM_VALIDADE", .Parent = "gbDetalhes", .Bounds = {270, 112, 120, 24}},
    {.Name = "lblTIPO", .Parent = "gbDetalhes", .Bounds = {398, 96, 120, 17}},
    {.Name = "dbcAPAC_CD_TIPO", .Parent = "gbDetalhes", .Bounds = {398, 112, 140, 24}},
    {.Name = "pnAPAC_ANTERIOR", .Parent = "gbDetalhes", .Bounds = {546, 92, 150, 46}},
    {.Name = "lblAPAC_ANTERIOR", .Parent = "pnAPAC_ANTERIOR", .Bounds = {0, 4, 140, 17}},
    {.Name = "dbeAPAC_ANTERIOR", .Parent = "pnAPAC_ANTERIOR", .Bounds = {0, 20, 130, 24}},
    {.Name = "lblCARATER", .Parent = "gbDetalhes", .Bounds = {8, 140, 120, 17}},
    {.Name = "dbeCD_CARATER_ATEND", .Parent = "gbDetalhes", .Bounds = {8, 156, 50, 24}},
    {.Name = "btnBusca_Carater", .Parent = "gbDetalhes", .Bounds = {60, 156, 26, 24}},
    {.Name = "dbeDE_CARATER_ATEND", .Parent = "gbDetalhes", .Bounds = {88, 156, 220, 24}, .Tag = 1},
    {.Name = "lblAUTORIZADOR", .Parent = "gbDetalhes", .Bounds = {316, 140, 140, 17}},
    {.Name = "dbeCD_MEDICO_AUT", .Parent = "gbDetalhes", .Bounds = {316, 156, 80, 24}},
    {.Name = "btnBusca_Autorizador", .Parent = "gbDetalhes", .Bounds = {398, 156, 26, 24}},
    {.Name = "dbeMEDICO_AUTORIZADOR", .Parent = "gbDetalhes", .Bounds = {426, 156, 260, 24}, .Tag = 1},
    {.Name = "lblUNIDADE_SOLIC", .Parent = "gbDetalhes", .Bounds = {694, 140, 160, 17}},
    {.Name = "dbeCD_UNIDADE_SOLIC", .Parent = "gbDetalhes", .Bounds = {694, 156, 50, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "gbDetalhes", .Bounds = {746, 156, 26, 24}},
    {.Name = "dbeNOMEFANTASIA", .Parent = "gbDetalhes", .Bounds = {774, 156, 200, 24}, .Tag = 1},
    {.Name = "lblDT_SOLICITACAO", .Parent = "gbDetalhes", .Bounds = {8, 184, 120, 17}},
    {.Name = "dbeDT_SOLICITACAO", .Parent = "gbDetalhes", .Bounds = {8, 200, 120, 24}},
    {.Name = "lblDT_AUTORIZACAO", .Parent = "gbDetalhes", .Bounds = {136, 184, 120, 17}},
    {.Name = "dbeDT_AUTORIZACAO", .Parent = "gbDetalhes", .Bounds = {136, 200, 120, 24}},
    {.Name = "lblDT_MOTIVO_COB", .Parent = "gbDetalhes", .Bounds = {264, 184, 120, 17}},
    {.Name = "dbeDT_MOTIVO_COB", .Parent = "gbDetalhes", .Bounds = {264, 200, 120, 24}},
    {.Name = "lblMOTIVO_COB", .Parent = "gbDetalhes", .Bounds = {392, 184, 120, 17}},
    {.Name = "dbeCD_MOTIVO_COB", .Parent = "gbDetalhes", .Bounds = {392, 200, 50, 24}},
    {.Name = "btnBusca_Cobranca", .Parent = "gbDetalhes", .Bounds = {444, 200, 26, 24}},
    {.Name = "dbeDE_MOTIVO_COB", .Parent = "gbDetalhes", .Bounds = {472, 200, 300, 24}, .Tag = 1},
    {.Name = "lblCID_PRINC", .Parent = "gbDetalhes", .Bounds = {8, 228, 120, 17}},
    {.Name = "dbeCD_CID_PRINC", .Parent = "gbDetalhes", .Bounds = {8, 244, 60, 24}},
    {.Name = "btnBusca_CID_Princ", .Parent = "gbDetalhes", .Bounds = {70, 244, 26, 24}},
    {.Name = "dbeDE_CID_PRINC", .Parent = "gbDetalhes", .Bounds = {98, 244, 220, 24}, .Tag = 1},
    {.Name = "lblCID_SEC", .Parent = "gbDetalhes", .Bounds = {328, 228, 120, 17}},
    {.Name = "dbeCD_CID_SEC", .Parent = "gbDetalhes", .Bounds = {328, 244, 60, 24}},
    {.Name = "btnBusca_CID_Sec", .Parent = "gbDetalhes", .Bounds = {390, 244, 26, 24}},
    {.Name = "dbeDE_CID_SEC", .Parent = "gbDetalhes", .Bounds = {418, 244, 220, 24}, .Tag = 1},
    {.Name = "lblCID_ASSOC", .Parent = "gbDetalhes", .Bounds = {648, 228, 120, 17}},
    {.Name = "dbeCD_CID_ASSOC", .Parent = "gbDetalhes", .Bounds = {648, 244, 60, 24}},
    {.Name = "btnBusca_CID_Assoc", .Parent = "gbDetalhes", .Bounds = {710, 244, 26, 24}},
    {.Name = "dbeDE_CID_ASSOC", .Parent = "gbDetalhes", .Bounds = {738, 244, 236, 24}, .Tag = 1},
    {.Name = "lblProcedimentos", .Parent = "tsCadastro", .Bounds = {6, 350, 400, 18}},
    {.Name = "lblLegenda", .Parent = "tsCadastro", .Bounds = {406, 350, 590, 18}},
    {.Name = "dbgProced", .Parent = "tsCadastro", .Bounds = {6, 370, 990, 200}, .Tag = 9},
    // The list page.
    {.Name = "pnFiltros", .Parent = "tsVisualizar", .Align = alTop, .Height = 56},
    {.Name = "lblFiltroFicha", .Parent = "pnFiltros", .Bounds = {8, 4, 80, 17}},
    {.Name = "edNFicha", .Parent = "pnFiltros", .Bounds = {8, 22, 80, 24}, .Tag = 3},
    {.Name = "lblNApac", .Parent = "pnFiltros", .Bounds = {96, 4, 120, 17}},
    {.Name = "edNApac", .Parent = "pnFiltros", .Bounds = {96, 22, 130, 24}, .Tag = 3},
    {.Name = "lblPeriodo", .Parent = "pnFiltros", .Bounds = {234, 4, 200, 17}},
    {.Name = "edData1", .Parent = "pnFiltros", .Bounds = {234, 22, 120, 24}, .Tag = 3},
    {.Name = "edData2", .Parent = "pnFiltros", .Bounds = {358, 22, 120, 24}, .Tag = 3},
    {.Name = "lblFiltroPaciente", .Parent = "pnFiltros", .Bounds = {486, 4, 100, 17}},
    {.Name = "edPaciente", .Parent = "pnFiltros", .Bounds = {486, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnFiltros", .Bounds = {568, 22, 26, 24}, .Tag = 88},
    {.Name = "lblMedicoFiltro", .Parent = "pnFiltros", .Bounds = {602, 4, 100, 17}},
    {.Name = "edMedico", .Parent = "pnFiltros", .Bounds = {602, 22, 80, 24}, .Tag = 3},
    {.Name = "btnPesquisa_Medico", .Parent = "pnFiltros", .Bounds = {684, 22, 26, 24}, .Tag = 88},
    {.Name = "btnPesquisa", .Parent = "pnFiltros", .Bounds = {720, 20, 100, 28}, .ScreenMask = "Carregando dados ..."},
    {.Name = "dbgLista", .Parent = "tsVisualizar", .Align = alClient},
};

constexpr TColumnRow kColunasLista[] = {
    {.Field = "FLG_APAC", .Title = "OK", .Width = 35},
    {.Field = "NFICHA", .Title = "Ficha", .Width = 70},
    {.Field = "DATA", .Title = "Data", .Width = 85},
    {.Field = "NOME", .Title = "Paciente", .Width = 250},
    {.Field = "NMATRICULA", .Title = "Matrícula", .Width = 75},
    {.Field = "APAC", .Title = "Nº APAC", .Width = 110},
    {.Field = "DT_INICIO_VALIDADE", .Title = "Validade de...", .Width = 90},
    {.Field = "DT_FIM_VALIDADE", .Title = "Até", .Width = 90},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 220},
};

constexpr TColumnRow kColunasProced[] = {
    {.Field = "CD_PROCED", .Title = "Proced.", .Width = 95},
    {.Field = "PROCED", .Title = "Descrição", .Width = 280},
    {.Field = "CD_SERVICO", .Title = "Serv.", .Width = 50},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 55},
    {.Field = "DE_CLASS", .Title = "Serviço / Classificação", .Width = 200},
    {.Field = "APAC_CNPJ_FORNEC", .Title = "CNPJ do Fornecedor", .Width = 130},
    {.Field = "APAC_NF", .Title = "N.º Nota Fiscal", .Width = 110},
};

}  // namespace

TfrmAPAC::TPesquisaApac TfrmAPAC::Pesquisa(int Unidade, const TFiltroApac& f) {
  TPesquisaApac q;
  q.SQL =
      "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.NMATRICULA, F.FLG_APAC, FA.APAC, FA.APAC_ANTERIOR, FA.CD_TIPO, "
      "FA.DT_INICIO_VALIDADE, FA.DT_FIM_VALIDADE, P.NOME, P.DATANASCIMENTO, P.USOMUN, M.NOME AS MEDICO "
      "FROM FICHAATENDIMENTO F "
      "LEFT JOIN FICHAATENDIMENTO_APAC FA ON FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
      "WHERE (F.CD_UNIDADE = :CD_UNIDADE) ";
  q.Params.CreateParam("CD_UNIDADE").SetAsInteger(Unidade);
  auto falha = [&](const char* m, int tipo, const char* campo) {
    TPesquisaApac r;
    r.Mensagem = m;
    r.Tipo = tipo;
    r.Campo = campo;
    return r;
  };
  int64_t n = 0;
  if (const std::string ficha = Trim(f.Ficha); !ficha.empty()) {
    if (!InteiroNaFaixa(ficha, n)) return falha("Código inválido!", 2, "edNFicha");
    q.SQL += " AND (F.NFICHA = :NFICHA) ";
    q.Params.CreateParam("NFICHA").SetValue(Variant(static_cast<long long>(n)));
    return q;
  }
  if (const std::string apac = Trim(f.Apac); !apac.empty()) {
    // The number as stored: its digits, without the dots and dashes of a typed mask.
    std::string digitos;
    for (char c : apac) {
      if (c == '.' || c == '-') continue;
      if (c < '0' || c > '9') return falha("Código inválido!", 2, "edNApac");
      digitos += c;
    }
    if (!TextoNaColuna(digitos, kTamApac)) return falha("Código inválido!", 2, "edNApac");
    q.SQL += " AND (FA.APAC = :APAC) ";
    q.Params.CreateParam("APAC").SetAsString(digitos);
    return q;
  }
  if (f.Data1 == 0 && f.Data2 == 0) return falha("Informe o perído para pesquisa!", 2, "edData1");
  if (f.Data1 == 0 || f.Data2 == 0) return falha("Data inválida!", 1, "edData1");
  q.SQL += " AND (F.DATA BETWEEN :DATA1 AND :DATA2)";
  q.Params.CreateParam("DATA1").SetAsDate(f.Data1);
  q.Params.CreateParam("DATA2").SetAsDate(f.Data2);
  if (const std::string paciente = Trim(f.Paciente); !paciente.empty()) {
    if (!InteiroNaFaixa(paciente, n)) return falha("Código inválido!", 2, "edPaciente");
    q.SQL += " AND (F.NMATRICULA = :NMATRICULA)";
    q.Params.CreateParam("NMATRICULA").SetValue(Variant(static_cast<long long>(n)));
  }
  if (const std::string medico = Trim(f.Medico); !medico.empty()) {
    if (!TextoNaColuna(medico, kTamMedico)) return falha("Código inválido!", 2, "edMedico");
    q.SQL += " AND (F.CD_MEDICO = :CD_MEDICO)";
    q.Params.CreateParam("CD_MEDICO").SetAsString(medico);
  }
  q.SQL += " ORDER BY F.DATA, F.NFICHA DESC";
  return q;
}

TfrmAPAC::TfrmAPAC(TComponent* owner) : TForm(owner, "frmAPAC") {
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsLista.SetDataSet(&cdsLista);
  dsLista.AutoEdit = false;
  dsPos.SetDataSet(&v.cdsPos);
  dsAPAC.SetDataSet(&v.cdsAPAC);
  dsProFic.SetDataSet(&cdsProFic);
  cdsProFic.SetProvider(&v.dspProFic);
  v.LigaProcedimentosFicha(cdsProFic);

  const std::pair<TDBEdit*, const char*> cabecalho[] = {{&dbeNFICHA, "NFICHA"},
                                                        {&dbeDATA, "DATA"},
                                                        {&dbeHORA, "HORA"},
                                                        {&dbeCD_TIPOFICHA, "CD_TIPOFICHA"},
                                                        {&dbeTIPOFICHA, "TIPOFICHA"},
                                                        {&dbeNMATRICULA, "NMATRICULA"},
                                                        {&dbePACIENTE, "PACIENTE"},
                                                        {&dbeIDADE, "IDADE"},
                                                        {&dbeTIPCODIGO, "TIPCODIGO"},
                                                        {&dbeCD_MEDICO, "CD_MEDICO"},
                                                        {&dbeMEDICO, "MEDICO"},
                                                        {&dbeCD_ESPEC, "CD_ESPEC"},
                                                        {&dbeESPECIFICACAO, "ESPECIFICACAO"},
                                                        {&dbeCD_CBO, "CD_CBO"}};
  for (auto [e, campo] : cabecalho) {
    e->SetDataSource(&dsPos);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  const std::pair<TDBEdit*, const char*> registro[] = {{&dbeAPAC, "APAC"},
                                                       {&dbeAPAC_ANTERIOR, "APAC_ANTERIOR"},
                                                       {&dbeCD_CARATER_ATEND, "CD_CARATER_ATEND"},
                                                       {&dbeDE_CARATER_ATEND, "DE_CARATER_ATEND"},
                                                       {&dbeCD_MEDICO_AUT, "CD_MEDICO_AUT"},
                                                       {&dbeMEDICO_AUTORIZADOR, "MEDICO_AUTORIZADOR"},
                                                       {&dbeCD_UNIDADE_SOLIC, "CD_UNIDADE_SOLIC"},
                                                       {&dbeNOMEFANTASIA, "NOMEFANTASIA"},
                                                       {&dbeCD_MOTIVO_COB, "CD_MOTIVO_COB"},
                                                       {&dbeDE_MOTIVO_COB, "DE_MOTIVO_COB"},
                                                       {&dbeCD_CID_PRINC, "CD_CID_PRINC"},
                                                       {&dbeDE_CID_PRINC, "DE_CID_PRINC"},
                                                       {&dbeCD_CID_SEC, "CD_CID_SEC"},
                                                       {&dbeDE_CID_SEC, "DE_CID_SEC"},
                                                       {&dbeCD_CID_ASSOC, "CD_CID_ASSOC"},
                                                       {&dbeDE_CID_ASSOC, "DE_CID_ASSOC"}};
  for (auto [e, campo] : registro) {
    e->SetDataSource(&dsAPAC);
    e->SetDataField(campo);
  }
  const std::pair<TDBDateEdit*, const char*> datas[] = {{&dbeDT_INICIO_VALIDADE, "DT_INICIO_VALIDADE"},
                                                        {&dbeDT_FIM_VALIDADE, "DT_FIM_VALIDADE"},
                                                        {&dbeDT_SOLICITACAO, "DT_SOLICITACAO"},
                                                        {&dbeDT_AUTORIZACAO, "DT_AUTORIZACAO"},
                                                        {&dbeDT_MOTIVO_COB, "DT_MOTIVO_COB"}};
  for (auto [e, campo] : datas) {
    e->SetDataSource(&dsAPAC);
    e->SetDataField(campo);
  }
  dbcAPAC_CD_TIPO.SetDataSource(&dsAPAC);
  dbcAPAC_CD_TIPO.SetDataField("CD_TIPO");
  dbcAPAC_CD_TIPO.SetStyle(csDropDownList);
  dbcAPAC_CD_TIPO.SetItems({"Inicial", "Continuidade", "Única"});
  dbcAPAC_CD_TIPO.Values = {"1", "2", "3"};
  dbcAPAC_CD_TIPO.OnChange = [this](TComponent&) { dbcAPAC_CD_TIPOChange(); };
  dbeAPAC.OnExit = [this](TComponent&) { dbeAPACExit(false); };
  dbeAPAC_ANTERIOR.OnExit = [this](TComponent&) { dbeAPACExit(true); };

  // The record's searches, each moving on to the next field.
  btnBusca_Carater.OnClick = [this](TComponent&) {
    if (!EmEdicao(dmVel().cdsAPAC)) return;
    PesquisaCampo("Caráter APAC", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND",
                  dmVel().cdsAPAC.FieldByName("CD_CARATER_ATEND"));
    dbeCD_MEDICO_AUT.SetFocus();
  };
  btnBusca_Autorizador.OnClick = [this](TComponent&) {
    if (!EmEdicao(dmVel().cdsAPAC)) return;
    TPedidoTela q{"", "frmPesq_Profissional", 0};
    q.Com("UNIDADE", Variant("T"));
    TResultadoTela r = AbreTela(q, "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull())
      dmVel().cdsAPAC.FieldByName("CD_MEDICO_AUT").SetAsString(r.Valor("CD_MEDICO").AsString());
    dbeCD_UNIDADE_SOLIC.SetFocus();
  };
  btnBusca_Unidade.OnClick = [this](TComponent&) {
    if (!EmEdicao(dmVel().cdsAPAC)) return;
    PesquisaCampo("Unidade Solicitante", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA",
                  dmVel().cdsAPAC.FieldByName("CD_UNIDADE_SOLIC"));
    dbeDT_SOLICITACAO.SetFocus();
  };
  btnBusca_Cobranca.OnClick = [this](TComponent&) {
    if (!EmEdicao(dmVel().cdsAPAC)) return;
    PesquisaCampo("Motivo Saída", "MOTIVO_COBRANCA", "CD_MOTIVO_COB", "DE_MOTIVO_COB",
                  dmVel().cdsAPAC.FieldByName("CD_MOTIVO_COB"));
    dbeCD_CID_PRINC.SetFocus();
  };
  struct TBuscaCid {
    TButton* botao;
    const char* campo;
    TControl* proximo;
  };
  const TBuscaCid cids[] = {{&btnBusca_CID_Princ, "CD_CID_PRINC", &dbeCD_CID_SEC},
                            {&btnBusca_CID_Sec, "CD_CID_SEC", &dbeCD_CID_ASSOC},
                            {&btnBusca_CID_Assoc, "CD_CID_ASSOC", &dbgProced}};
  for (const TBuscaCid& b : cids)
    b.botao->OnClick = [this, b](TComponent&) {
      TClientDataSet& apac = dmVel().cdsAPAC;
      if (!EmEdicao(apac)) return;
      TPedidoTela q{"", "frmPesq_CID", 0};
      q.Com("PROCEDIMENTO", Variant(TextoCampo(cdsProFic, "CD_PROCED")));
      TResultadoTela r = AbreTela(q, "Pesquisa de CID");
      if (r.ModalResult == mrOk && !r.Valor("CD_CID").IsNull())
        apac.FieldByName(b.campo).SetAsString(r.Valor("CD_CID").AsString());
      b.proximo->SetFocus();
    };

  // The procedure rows: edited in place during the entry.
  dbgProced.SetDataSource(&dsProFic);
  dbgProced.SetPaging(false);
  dbgProced.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgEditing);
  dbgProced.SetReadOnly(true);
  AddColumns(dbgProced, kColunasProced);
  for (const char* c : {"PROCED", "DE_CLASS"})
    if (TColumn* col = dbgProced.ColumnByField(c)) col->ReadOnly = true;
  ConfiguraEventosGrid(dbgProced);
  dbgProced.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { TeclaProcedimentos(Key); };

  // The list.
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgTitleClick | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunasLista);
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    if (col.FieldName != "FLG_APAC") return;
    a.ImageUrl = TextoCampo(cdsLista, "FLG_APAC") == "S" ? kImgSimApac : kImgNaoApac;
    a.Text = std::string();
  };
  dbgLista.OnTitleClick = [this](TColumn& c) {
    if (!cdsLista.Active()) return;
    ordemAsc_ = ordem_ == c.FieldName ? !ordemAsc_ : true;
    ordem_ = c.FieldName;
    carregando_ = true;
    OrdenaColuna(cdsLista, ordem_, ordemAsc_);
    carregando_ = false;
    cdsListaAfterScroll();
  };
  dbgLista.OnDblClick = [this](TComponent&) {
    if (TemRegistros(cdsLista)) pgcPrincipal.SetActivePage(&tsCadastro);
  };
  cdsLista.AfterScroll = [this](TDataSet&) {
    if (!carregando_) cdsListaAfterScroll();
  };

  // The filters.
  edData1.OnExit = [this](TComponent&) {
    if (edData1.Date() != 0 && edData2.Date() == 0) edData2.SetDate(edData1.Date());
  };
  edNFicha.OnExit = [this](TComponent&) {
    int64_t n = 0;
    if (!TryStrToInt64(Trim(edNFicha.Text()), n)) return;
    edData1.SetDate(0);
    edData2.SetDate(0);
    edPaciente.SetText({});
    edMedico.SetText({});
    btnPesquisaClick();
  };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Paciente", 0});
    edPaciente.SetText(r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull() ? r.Valor("NMATRICULA").AsString()
                                                                                : std::string());
  };
  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    TPedidoTela q{"", "frmPesq_Profissional", 0};
    q.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(q, "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edMedico.SetText(r.Valor("CD_MEDICO").AsString());
  };
  btnPesquisa.OnClick = [this](TComponent&) { btnPesquisaClick(); };
  btnLancamentos.OnClick = [this](TComponent&) { btnLancamentosClick(); };
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnSair.OnClick = [this](TComponent&) { Close(); };
  LigaNavegacao(btnPrimeiro, btnAnterior, btnProximo, btnUltimo, [this](int Para) { Navega(Para); });
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent&, int& Key, TShiftState Shift) { FormKeyDown(Key, Shift); };
  OnShow = Handler(this, &TfrmAPAC::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { Fecha(); };
}

TfrmAPAC::~TfrmAPAC() = default;

bool TfrmAPAC::Editando() const { return btnSalvar.Enabled(); }

void TfrmAPAC::UniFormShow() {
  ConfiguraFormulario(*this);
  pnNavegar.SetVisible(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  edData1.SetDate(Date());
  edData2.SetDate(Date());
  ModoConsulta(*this);
  dbgProced.SetReadOnly(true);
  int64_t n = 0;
  if (TryStrToInt64(Trim(edNFicha.Text()), n)) {
    btnPesquisaClick();
    btnLancamentosClick();
  } else {
    edNFicha.SetFocus();
  }
}

void TfrmAPAC::btnPesquisaClick() {
  const TPesquisaApac q = Pesquisa(UnidadeAtualSessao(), {edNFicha.Text(), edNApac.Text(), edData1.Date(), edData2.Date(),
                                                          edPaciente.Text(), edMedico.Text()});
  if (q.SQL.empty()) {
    Mensagem(q.Mensagem, q.Tipo);
    if (TControl* c = Find<TControl>(q.Campo)) c->SetFocus();
    return;
  }
  const int posicao = GuardaPosicao(cdsLista);
  TUniClientDataSet& g = dm().cdsGet_Data;
  g.Close();
  g.SetCommandText(q.SQL);
  for (const TParam& p : q.Params) g.Params.ParamByName(p.Name) = p;
  carregando_ = true;
  cdsLista.Close();
  g.OpenSetDataTo(cdsLista);
  g.Close();
  CriaIndicesOrdenacao(cdsLista);
  RestauraPosicao(cdsLista, posicao);
  carregando_ = false;
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  cdsListaAfterScroll();
}

void TfrmAPAC::LeFicha() {
  TdmVel& v = dmVel();
  const Variant u(UnidadeAtualSessao()), n = cdsLista.FieldByName("NFICHA").Value();
  AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  AbreConsulta(v.cdsAPAC, TFichaatendimento_apac.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
  cdsProFic.SetProvider(&v.dspProFic);
  AbreConsulta(cdsProFic, TProcedficha.Get_SQL(2), {{"CD_UNIDADE", u}, {"NFICHA", n}});
}

void TfrmAPAC::cdsListaAfterScroll() {
  if (!TemRegistros(cdsLista)) {
    lblRegistro.SetCaption("0/0");
    return;
  }
  ContadorRegistros(cdsLista, lblRegistro);
  LeFicha();
}

void TfrmAPAC::btnLancamentosClick() {
  if (!TemRegistros(cdsLista)) {
    Mensagem("Nenhum registro foi selecionado!", 2);
    return;
  }
  TdmVel& v = dmVel();
  try {
    if (!TemRegistros(v.cdsPos)) LeFicha();
    v.cdsPos.Edit();
    v.cdsPos.FieldByName("FLG_APAC").SetAsString("S");
    if (TemRegistros(v.cdsAPAC)) {
      v.cdsAPAC.Edit();
    } else {
      v.cdsAPAC.Append();
      v.cdsAPAC.FieldByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
      v.cdsAPAC.FieldByName("NFICHA").SetValue(cdsLista.FieldByName("NFICHA").Value());
    }
    pnAPAC_ANTERIOR.SetVisible(TextoCampo(v.cdsAPAC, "CD_TIPO") == "2");
    ModoEdicao(*this);
    dbgProced.SetReadOnly(false);
    pnNavegar.SetVisible(false);
    pgcPrincipal.SetActivePage(&tsCadastro);
    dbeAPAC.SetFocus();
  } catch (const EAbort&) {
  } catch (const std::exception&) {
    Mensagem("Impossivel alterar registro!", 0);
  }
}

void TfrmAPAC::dbeAPACExit(bool Anterior) {
  TClientDataSet& apac = dmVel().cdsAPAC;
  const std::string numero = TextoCampo(apac, Anterior ? "APAC_ANTERIOR" : "APAC");
  if (numero.empty() || DigitoApacValido(numero)) return;
  Mensagem(Anterior ? "Digito verificador da APAC Anterior inválido!" : "Digito verificador da APAC inválido!", 2);
  (Anterior ? dbeAPAC_ANTERIOR : dbeAPAC).SetFocus();
}

void TfrmAPAC::dbcAPAC_CD_TIPOChange() {
  const bool continuidade = dbcAPAC_CD_TIPO.ItemIndex() == 1;
  pnAPAC_ANTERIOR.SetVisible(continuidade);
  if (continuidade) dbeAPAC_ANTERIOR.SetFocus();
}

// The grid shows stored rows only: a new row is posted once its procedure is
// chosen (refused by the procedure rules, it stays in edit), or dropped when the
// search is cancelled.
void TfrmAPAC::TeclaProcedimentos(int& Key) {
  if (!Editando() || !cdsProFic.Active()) return;
  TClientDataSet& pro = cdsProFic;
  auto procedimento = [&]() -> bool {
    TPedidoTela p{"", "frmPesq_Procedimento_SUS", 0};
    p.Com("CBO", Variant(TextoCampo(dmVel().cdsPos, "CD_CBO")));
    TResultadoTela r = AbreTela(p, "Procedimentos");
    if (r.ModalResult != mrOk || r.Valor("CD_PROCED").IsNull()) return false;
    pro.FieldByName("CD_PROCED").SetAsString(r.Valor("CD_PROCED").AsString());
    return true;
  };
  switch (Key) {
    case vk::Insert:
      if (EmEdicao(pro)) pro.Post();
      pro.Append();
      if (!procedimento()) pro.Cancel();
      else pro.Post();
      break;
    case vk::Delete:
      if (pro.State() == dsInsert) pro.Cancel();
      else if (!pro.IsEmpty()) pro.Delete();
      break;
    case vk::F1 + 1:
      if (pro.IsEmpty() && !EmEdicao(pro)) break;
      if (!EmEdicao(pro)) pro.Edit();
      procedimento();
      break;
    case vk::F1 + 7: {
      if (pro.IsEmpty() && !EmEdicao(pro)) break;
      if (!EmEdicao(pro)) pro.Edit();
      TPedidoTela p{"", "frmPesq_Servico_Classificacao", 0};
      p.Com("SERVICO", Variant(TextoCampo(pro, "CD_SERVICO"))).Com("PROCEDIMENTO", Variant(TextoCampo(pro, "CD_PROCED")));
      TResultadoTela r = AbreTela(p, "Serviço/Classificação");
      if (r.ModalResult != mrOk) break;
      pro.FieldByName("CD_CLASS").Clear();
      if (!r.Valor("CD_SERVICO").IsNull()) pro.FieldByName("CD_SERVICO").SetAsString(r.Valor("CD_SERVICO").AsString());
      if (!r.Valor("CD_CLASS").IsNull()) pro.FieldByName("CD_CLASS").SetAsString(r.Valor("CD_CLASS").AsString());
      break;
    }
    default: return;
  }
  Key = 0;
  dbgProced.Refresh();
  dbgProced.SetFocus();
}

void TfrmAPAC::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& apac = v.cdsAPAC;
  if (EmEdicao(apac)) {
    const std::string numero = TextoCampo(apac, "APAC");
    if (numero.empty()) {
      Mensagem("Informe o numero da APAC!", 0);
      dbeAPAC.SetFocus();
      return;
    }
    // A number the exit check refuses is not saved either.
    if (!DigitoApacValido(numero)) {
      Mensagem("Digito verificador da APAC inválido!", 2);
      dbeAPAC.SetFocus();
      return;
    }
    if (TextoCampo(apac, "CD_TIPO").empty()) {
      Mensagem("Informe o tipo da APAC !", 0);
      dbcAPAC_CD_TIPO.SetFocus();
      return;
    }
    // The previous number is asked for continuity only; another type keeps a stored
    // one, hidden.
    if (pnAPAC_ANTERIOR.Visible()) {
      const std::string anterior = TextoCampo(apac, "APAC_ANTERIOR");
      if (anterior.empty()) {
        Mensagem("Informe o numero da APAC anterior !", 0);
        dbeAPAC_ANTERIOR.SetFocus();
        return;
      }
      if (!DigitoApacValido(anterior)) {
        Mensagem("Digito verificador da APAC Anterior inválido!", 2);
        dbeAPAC_ANTERIOR.SetFocus();
        return;
      }
    }
  }
  try {
    PostaRegistro(v.cdsPos);
    PostaRegistro(apac);
    PostaRegistro(cdsProFic);
  } catch (const EAbort&) {
    return;
  }
  std::vector<TClientDataSet*> gravar;
  for (TClientDataSet* c : {&v.cdsPos, &apac, &cdsProFic})
    if (c->Active()) gravar.push_back(c);
  int erros = 0;
  try {
    erros = GravaDados(gravar);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    Mensagem(e.what(), 1);
    return;
  }
  if (erros != 0) return;
  const Variant nficha = v.cdsPos.FieldByName("NFICHA").Value();
  ModoConsulta(*this);
  dbgProced.SetReadOnly(true);
  if (!TemRegistros(cdsLista)) edNFicha.SetText(nficha.AsString());
  Mensagem("Registro salvo com sucesso!", 2);
  if (Tag != 0) {
    Close();
    return;
  }
  btnPesquisaClick();
  if (TemRegistros(cdsLista) && cdsLista.Locate("NFICHA;CD_UNIDADE", {nficha, Variant(UnidadeAtualSessao())}))
    cdsListaAfterScroll();
}

void TfrmAPAC::btnCancelarClick() {
  if (Tag != 0) {
    Close();
    return;
  }
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsAPAC, &cdsProFic}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  ModoConsulta(*this);
  dbgProced.SetReadOnly(true);
  pgcPrincipal.SetActivePage(&tsCadastro);
  pnNavegar.SetVisible(TemRegistros(cdsLista));
  if (TemRegistros(cdsLista)) cdsListaAfterScroll();
}

void TfrmAPAC::Fecha() {
  TdmVel& v = dmVel();
  for (TClientDataSet* c : {&v.cdsPos, &v.cdsAPAC, &cdsProFic, &cdsLista}) {
    if (EmEdicao(*c)) c->Cancel();
    c->Close();
  }
  edNFicha.SetText({});
}

void TfrmAPAC::FormKeyDown(int& Key, TShiftState Shift) {
  if (Shift != ssAlt) return;
  TControl* alvo = Key == 'N'   ? static_cast<TControl*>(&edNFicha)
                   : Key == 'D' ? static_cast<TControl*>(&edData1)
                   : Key == 'E' ? static_cast<TControl*>(&edPaciente)
                   : Key == 'M' ? static_cast<TControl*>(&edMedico)
                                : nullptr;
  if (!alvo) return;
  pgcPrincipal.SetActivePage(&tsVisualizar);
  alvo->SetFocus();
  Key = 0;
}

void TfrmAPAC::Navega(int Para) { NavegaRegistro(cdsLista, Para); }

}  // namespace vel
