/*
 * Builds and drives the dental chart inside a host panel, in one of two forms fixed at
 * construction: the patient's current chart, or a series of dated odontograms. The constructor
 * creates and wires the controls; Carrega then loads the data. Queries fill client datasets in the
 * shared data modules, their rows are condensed into maps by tooth, and the cell drawing reads
 * those maps. The first form stores a choice at once. The second keeps edits in cdsOdontograma and
 * cdsCarDen until SalvaPendente, or until the host saves what Pendentes returns and then calls
 * AposGravar.
 */
#include "consultation/dental/u_aba_odontograma.h"

#include <map>
#include <string>

#include "consultation/dental/u_figura_odontograma.h"
#include "consultation/dental/u_odontograma.h"
#include "consultation/u_dm_consulta.h"
#include "data/u_grava_dados.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_dm_velantrio.h"
#include "model/u_classe_caddente.h"
#include "model/u_classe_odontograma.h"
#include "model/u_classe_odontograma_dente.h"
#include "model/u_classe_procedficha.h"
#include "platform/core/datetime.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"

namespace vel {

namespace {

// Heights of pnOdonto: the header bar only, the chart, the chart with the tooth's
// procedures under it (the cells are 95 pixels high).
constexpr int kTopo = 28, kGrade = 404, kLista = 150;
// Heights of the two extra bars of the second screen. AjustaAltura adds them to the header, so the
// chart needs 28 + 404 = 432 pixels on the first screen and 28 + 32 + 30 + 404 = 494 on the
// second, plus 150 when procedures are listed.
constexpr int kDatas = 32, kFixo = 30;

constexpr TColumnRow kColProc[] = {
    {.Field = "ORDEM", .Title = "*", .Width = 24},
    {.Field = "DATA", .Title = "Data", .Width = 80},
    {.Field = "PROCED", .Title = "Procedimento", .Width = 380},
    {.Field = "FLG_FACES", .Title = "Faces", .Width = 60},
    {.Field = "NOME", .Title = "Profissional", .Width = 220},
    {.Field = "NOMEFANTASIA", .Title = "Unidade de Atendimento", .Width = 220},
};

// The three columns of condition boxes, top to bottom.
constexpr std::string_view kColunaEsq[] = {"FLG_AUSENTE",       "FLG_HIGIDO",        "FLG_INCLUSO",    "FLG_EXTRAIDO",
                                           "FLG_HIGIDO_SELADO", "FLG_PERMANENTE",    "FLG_PROT_TOTAL", "FLG_PROT_PARC_REM",
                                           "FLG_PROT_TEMP",     "FLG_PROT_COR_UNIT", "FLG_IMPLANTE",   "FLG_NUCLEO",
                                           "FLG_COROA",         "FLG_PILAR"};
// Eight boxes starting at y 50 with a step of 20 end at 209, just above pnfaces, which starts at
// 214. A ninth box here would overlap that panel; the right column has the same limit because of
// the observations label.
constexpr std::string_view kColunaMeio[] = {"FLG_RETR_GENGIVAL", "FLG_EXTR_INDICADA", "FLG_FRATURA",
                                            "FLG_CARIADO",       "FLG_CARIE_RAIZ",    "FLG_RAIZ_RESTAURADA",
                                            "FLG_LESAO_FURCA",   "FLG_FURCA_TRATADA"};
constexpr std::string_view kColunaDir[] = {"FLG_RESTO_RADICULAR", "FLG_CALCULO_DENTAL", "FLG_SELA_INDICADO",
                                           "FLG_MANCHA_BRANCA",   "FLG_RESTAURADO",     "FLG_REST_CARIADO",
                                           "FLG_NEC_TRAT_ENDO",   "FLG_TRAT_ENDO_REAL"};

// The index into this array is shared by kNomesFaces, the faces buttons, their positions in
// MontaDente and estadoFaces. Reordering one of them alone would pair a button with the state of
// another face.
constexpr char kFaces[] = {'D', 'L', 'M', 'V', 'O'};
constexpr const char* kNomesFaces[] = {"Distal", "Lingual", "Mesial", "Vestibular", "Oclusal"};

// The header bar already has a control called dbxFLG_PERMANENTE, bound to the column of that name
// in the header. The tooth's own box for the same column name therefore gets a different control
// name.
std::string NomeCaixa(std::string_view Coluna) {
  return Coluna == "FLG_PERMANENTE" ? std::string("dbxFLG_DENTE_PERMANENTE") : "dbx" + std::string(Coluna);
}

}  // namespace

// The event handlers installed on the controls capture this, so the object must stay alive and at
// the same address while those controls can still fire events. The controls are created through
// the form and are held here by plain reference or pointer.
struct TAbaOdontograma::Impl {
  TForm& tela;
  TPanel& pnOdonto;
  // Decides which set of controls gets created, so it cannot change later. The pointers belonging
  // to the other screen stay null, and shared code has to test this flag or the pointer before
  // using them.
  const bool datado;

  // Common: the header bar, the chart and the tooth's procedures.
  TPanel& pnTopo;
  TLabel& lbTitulo;
  TEdit& edFoco_Odontograma;
  TEdit& edDenteSelecionado;
  TPanel& pnGrade;
  TDBGrid& dbgOdontograma;
  TDBGrid& UniDBGrid1;

  // First screen.
  TButton* btnOdontograma_Paciente = nullptr;
  TCheckBox *cxPermanente = nullptr, *cxProteseSuperior = nullptr, *cxProteseInferior = nullptr;

  // Second screen.
  TDataSource* dsOdontograma = nullptr;
  TDataSource* dsCarDen = nullptr;
  TPanel* pnDatas = nullptr;
  TComboBox* cbData = nullptr;
  TButton* btnDuplicarOdontograma = nullptr;
  TPanel* pnFixo = nullptr;
  TButton* btnAtualizarOdontograma = nullptr;
  TPanel* pnDente = nullptr;
  TEdit* edDenteDesc = nullptr;
  TPanel* pnfaces = nullptr;
  TSpeedButton* faces[5] = {};
  std::map<std::string, TDBCheckBox*, std::less<>> caixas;
  // Filled in step with datas and the combo's texts by CarregaOdontogramas, so one index addresses
  // the three. Adding or skipping an entry in just one of them would make Selecionado return the
  // key of another date.
  std::vector<int> odontogramas;  // CD_ODONTOGRAMA of the items of cbData
  std::vector<TDateTime> datas;   // and their dates
  // Which boxes and faces the conditions of the current tooth leave enabled. CliqueDatado resets
  // it for every click, the rules then change it, and nothing shows on the controls until
  // AplicaEstado runs.
  TEstadoCondicoes estado;

  // What the cells draw, by tooth, read once per redraw.
  std::map<int, std::string> siglas;
  std::map<int, int> ordens;
  std::map<int, std::string> codigos;
  int dente = 0;  // the tooth selected (0: none, or an empty cell)

  Impl(TForm& t, TPanel& p, bool d)
      : tela(t),
        pnOdonto(p),
        datado(d),
        pnTopo(t.Create<TPanel>("pnOdontoTopo")),
        lbTitulo(t.Create<TLabel>("lbOdontograma_Paciente", "ODONTOGRAMA DO PACIENTE")),
        edFoco_Odontograma(t.Create<TEdit>("edFoco_Odontograma")),
        edDenteSelecionado(t.Create<TEdit>("edDenteSelecionado")),
        pnGrade(t.Create<TPanel>("pnGradeOdonto")),
        dbgOdontograma(t.Create<TDBGrid>("dbgOdontograma")),
        UniDBGrid1(t.Create<TDBGrid>("UniDBGrid1")) {
    // Runs in the body because it uses the references initialised above. The members with default
    // initialisers, including estadoFaces declared much further down, are also ready by now, and
    // MontaDente relies on that.
    Monta();
  }

  TClientDataSet& Pos() { return dmVel().cdsPos; }
  // Gives 0 when no attendance is loaded. Chave stores nothing for 0, and the queries that receive
  // it are run with 0 as the patient's number.
  int Paciente() { return TemRegistros(Pos()) ? Pos().FieldByName("NMATRICULA").AsInteger() : 0; }

  void Monta() {
    pnTopo.SetParent(&pnOdonto);
    pnTopo.SetAlign(alTop);
    pnTopo.SetHeight(kTopo);
    lbTitulo.SetParent(&pnTopo);
    lbTitulo.SetBounds(8, 6, 220, 17);
    lbTitulo.SetFontBold(true);
    edFoco_Odontograma.SetParent(&pnTopo);
    // Placed outside the visible area but left visible, so that Foca can give it the focus.
    // edDenteSelecionado below is truly hidden and just carries the selected number as text.
    edFoco_Odontograma.SetBounds(-200, 4, 20, 20);
    edDenteSelecionado.SetParent(&pnTopo);
    edDenteSelecionado.SetBounds(-200, 4, 20, 20);
    edDenteSelecionado.SetVisible(false);

    TdmConsulta& c = dmConsulta();
    dbgOdontograma.Tag = 99;
    dbgOdontograma.SetDataSource(&c.dsDente);
    dbgOdontograma.SetPaging(false);
    dbgOdontograma.SetReadOnly(true);
    dbgOdontograma.SetOptions(dgRowLines);
    // The names COL1 to COL16 must match the fields MontaGrade fills. Sorting is off because a
    // tooth's place in the chart is its record and column, and reordered records would move the
    // teeth. Sixteen columns of 50 pixels plus 6 make the grid 806 wide, and pnDente starts at
    // 812.
    for (int i = 1; i <= 16; ++i)
      dbgOdontograma.AddColumn("COL" + std::to_string(i), std::to_string(i), 50).Sortable = false;
    dbgOdontograma.OnDrawColumnCell = [this](TDBGrid&, int Row, TColumn& Col, TCellAttribs& a) { Desenha(Row, Col, a); };
    dbgOdontograma.OnCellClick = [this](TColumn& Col) { CellClick(Col); };
    dbgOdontograma.OnCellContextClick = [this](int Row, TColumn& Col) { ContextClick(Row, Col); };

    UniDBGrid1.Tag = 9;
    UniDBGrid1.SetDataSource(&c.dsLisProc);
    UniDBGrid1.SetPaging(false);
    UniDBGrid1.SetReadOnly(true);
    UniDBGrid1.SetOptions(dgTitles | dgColumnResize | dgRowLines | dgRowSelect);
    AddColumns(UniDBGrid1, kColProc);
    // ORDEM as a colour key: text and background in the colour of the tooth's number.
    UniDBGrid1.OnDrawColumnCell = [](TDBGrid& g, int, TColumn& Col, TCellAttribs& a) {
      if (Col.FieldName != "ORDEM") return;
      TField* f = g.DataSet()->FindField("ORDEM");
      if (!f || f->IsNull()) return;
      const TColor cor = EstiloNumeroDente(f->AsInteger()).Fundo;
      a.Color = cor;
      a.FontColor = cor;
    };

    // MontaDatado attaches its two bars to pnOdonto before pnGrade is attached, so the top-aligned
    // panels join in the order header, dates, flags, chart. MontaDente comes later, once the chart
    // panel that holds pnDente is in place.
    if (datado) MontaDatado();
    else MontaPaciente();

    pnGrade.SetParent(&pnOdonto);
    pnGrade.SetAlign(alTop);
    pnGrade.SetHeight(kGrade);
    dbgOdontograma.SetParent(&pnGrade);
    dbgOdontograma.SetBounds(0, 0, 16 * 50 + 6, kGrade);
    UniDBGrid1.SetParent(&pnOdonto);
    UniDBGrid1.SetAlign(alClient);
    if (datado) MontaDente();
    AjustaAltura(false);
  }

  // ---- first screen: the patient chart

  void MontaPaciente() {
    btnOdontograma_Paciente = &tela.Create<TButton>("btnOdontograma_Paciente", "▲");
    btnOdontograma_Paciente->SetParent(&pnTopo);
    btnOdontograma_Paciente->SetBounds(232, 2, 32, 24);
    btnOdontograma_Paciente->SetHint("Recolher / expandir o odontograma");
    btnOdontograma_Paciente->OnClick = [this](TComponent&) { Recolhe(); };
    cxPermanente = &tela.Create<TCheckBox>("cxPermanente", "Dentição Permanente");
    cxProteseSuperior = &tela.Create<TCheckBox>("cxProteseSuperior", "Prótese Total Superior");
    cxProteseInferior = &tela.Create<TCheckBox>("cxProteseInferior", "Prótese Total Inferior");
    int x = 280;
    for (auto [k, chave] :
         {std::pair{cxPermanente, TChaveBoca::Permanente}, std::pair{cxProteseSuperior, TChaveBoca::ProteseSuperior},
          std::pair{cxProteseInferior, TChaveBoca::ProteseInferior}}) {
      k->SetParent(&pnTopo);
      k->SetBounds(x, 5, 200, 20);
      x += 210;
      k->OnClick = [this, k, chave](TComponent&) { Chave(*k, chave); };
    }
  }

  void Recolhe() {
    if (pnOdonto.Tag == 0) {
      pnOdonto.Tag = 1;
      pnOdonto.SetHeight(kTopo);
      btnOdontograma_Paciente->SetCaption("▼");
    } else {
      // The Tag is 1 while the chart is collapsed, and AjustaAltura returns early in that state.
      // It has to be cleared before that call, or the panel would keep the 28 pixels of the
      // header.
      pnOdonto.Tag = 0;
      btnOdontograma_Paciente->SetCaption("▲");
      AjustaAltura(TemRegistros(dmConsulta().cdsLisProc));
    }
  }

  // A switch: its code on its teeth, or each one step back, in one transaction; a
  // failure is told and the switch shows what is stored.
  void Chave(TCheckBox& k, TChaveBoca chave) {
    const int n = Paciente();
    if (n == 0) return;
    try {
      GravaChaveBoca(n, chave, k.Checked());
    } catch (const std::exception& e) {
      k.SetChecked(!k.Checked());
      Mensagem(std::string("Não foi possível gravar o odontograma do paciente!\r\r") + e.what(), 1);
    }
    // Runs after a failure too, so the chart is read again from what is stored and not from what
    // was asked for.
    Redesenha();
  }

  // ---- the chart

  void MontaGrade() {
    TClientDataSet& g = dmConsulta().cdsDente;
    // The layout of the teeth does not depend on the patient, so a set that is already open is
    // kept as it is, along with its current record.
    if (g.Active()) return;
    g.CreateDataSet();
    g.DisableControls();
    // One record for each row of the chart. A zero in the table leaves the field null, which
    // DenteDaCelula later reports as 0, meaning a cell without a tooth.
    for (const auto& linha : kGradeDentes) {
      g.Append();
      for (int i = 0; i < 16; ++i)
        if (linha[i]) g.FieldByName("COL" + std::to_string(i + 1)).SetAsInteger(linha[i]);
      g.Post();
    }
    g.First();
    g.EnableControls();
  }

  // Rebuilds the maps the cells are drawn from and refreshes the grid last, because the drawing
  // looks in the maps and not in the datasets. The codes of the second screen come from cdsCarOdo
  // as it stands, so CarregaSelecionado has to reload that set before calling this.
  void MontaOdontograma() {
    MontaGrade();
    TdmConsulta& c = dmConsulta();
    const Variant n = Variant(Paciente());
    CopiaConsulta(c.cdsDenCar, TCaddente.Get_SQL(3), {{"NMATRICULA", n}});
    siglas.clear();
    for (c.cdsDenCar.First(); !c.cdsDenCar.Eof(); c.cdsDenCar.Next())
      siglas[c.cdsDenCar.FieldByName("CD_DENTE").AsInteger()] = TextoCampo(c.cdsDenCar, "SG_CARACTERISTICA");
    // The emplace below ignores a key that is already present: rows (18, 1) and (18, 3) leave
    // ordens[18] at 1. Writing with the index operator would keep the last row instead. A tooth
    // without rows stays out of the map, and Desenha then asks for the style of no number.
    ordens.clear();
    if (!datado) {
      CopiaConsulta(c.cdsProcOdo, TProcedficha.Get_SQL(13), {{"NMATRICULA", n}});
      // Ordered by tooth and then ORDEM: the first row of a tooth decides.
      for (c.cdsProcOdo.First(); !c.cdsProcOdo.Eof(); c.cdsProcOdo.Next())
        ordens.emplace(c.cdsProcOdo.FieldByName("CD_DENTE").AsInteger(), c.cdsProcOdo.FieldByName("ORDEM").AsInteger());
    }
    LeCodigos();
    dbgOdontograma.Refresh();
  }

  // Works from the stored teeth in cdsCarOdo, not from the row being edited in cdsCarDen. A box
  // ticked on the panel therefore changes the chart only after a save followed by
  // CarregaSelecionado. Teeth whose conditions give no code are left out of the map.
  void LeCodigos() {
    codigos.clear();
    if (!datado) return;
    TClientDataSet& o = dmConsulta().cdsCarOdo;
    if (!o.Active()) return;
    for (o.First(); !o.Eof(); o.Next()) {
      std::string k = CodigoDente([&o](std::string_view col) {
        TField* f = o.FindField(col);
        return f && !f->IsNull() && f->AsString() == "S";
      });
      if (!k.empty()) codigos[o.FieldByName("CD_DENTE").AsInteger()] = std::move(k);
    }
  }

  // Keeps the chart's row across a redraw.
  void Redesenha() {
    TClientDataSet& g = dmConsulta().cdsDente;
    const int rec = g.Active() ? g.RecNo() : 1;
    MontaOdontograma();
    if (g.Active() && rec >= 1) g.SetRecNo(rec);
  }

  // Reads the current record of cdsDente, so the wanted row must be current before the call; the
  // column alone does not identify a tooth. A missing field and a null one both give 0.
  int DenteDaCelula(TColumn& Col) {
    TField* f = dmConsulta().cdsDente.FindField(Col.FieldName);
    return f && !f->IsNull() ? f->AsInteger() : 0;
  }

  void Desenha(int Row, TColumn& Col, TCellAttribs& a) {
    TCelulaDente c;
    c.Dente = DenteDaCelula(Col);
    // The row and the column index arrive counted from 0, while the cell description counts from
    // 1: the top left cell is Registro 1, Coluna 1. They are filled for empty cells too, since
    // those also get an image.
    c.Registro = Row + 1;
    c.Coluna = Col.Index() + 1;
    if (c.Dente) {
      if (datado) {
        auto k = codigos.find(c.Dente);
        if (k != codigos.end()) c.Codigo = k->second;
      } else {
        auto o = ordens.find(c.Dente);
        c.Numero = EstiloNumeroDente(o == ordens.end() ? std::nullopt : std::optional<int>(o->second));
        auto s = siglas.find(c.Dente);
        if (s != siglas.end()) c.Sigla = s->second;
      }
    }
    a.ImageUrl = UrlCelulaDente(c);
    a.Picture = true;
    a.Text = c.Dente ? std::to_string(c.Dente) : std::string();
  }

  void AjustaAltura(bool comProcedimentos) {
    if (!datado && pnOdonto.Tag == 1) return;  // collapsed
    const int cabecalho = kTopo + (datado ? kDatas + kFixo : 0);
    pnOdonto.SetHeight(cabecalho + kGrade + (comProcedimentos ? kLista : 0));
    UniDBGrid1.SetVisible(comProcedimentos);
  }

  // The procedures of the tooth: on it, its sextant and its arch on the first screen,
  // on the tooth itself on the second.
  void ListaProcedimentos() {
    // Closed before anything else, so that the procedures of the previous tooth do not remain when
    // the new selection is 0.
    TClientDataSet& l = dmConsulta().cdsLisProc;
    l.Close();
    if (dente == 0) {
      AjustaAltura(false);
      return;
    }
    CopiaConsulta(l, TProcedficha.Get_SQL(datado ? 6 : 14),
                  {{"NMATRICULA", Variant(Paciente())}, {"CD_DENTE", Variant(dente)}});
    AjustaAltura(TemRegistros(l));
  }

  // Changes just the selection and its text copy. Loading the procedures or the tooth's row is
  // left to the caller, which must do it after this call because those steps read dente.
  void SelecionaDente(int d) {
    dente = d;
    edDenteSelecionado.SetText(d ? std::to_string(d) : std::string());
  }

  // An empty cell behaves differently on the two screens: on the first it clears the selection and
  // hides the procedures, on the second CliqueDatado keeps the tooth selected before.
  void CellClick(TColumn& Col) {
    const int d = DenteDaCelula(Col);
    if (datado) {
      CliqueDatado(d);
      return;
    }
    SelecionaDente(d);
    ListaProcedimentos();
  }

  // ---- the tooth menu

  void ContextClick(int Row, TColumn& Col) {
    TClientDataSet& g = dmConsulta().cdsDente;
    int d = 0;
    // The cell under a right click need not be on the current record, so the tooth is read with
    // the clicked row made current for the duration of the call.
    g.WithRecord(Row, [&] { d = DenteDaCelula(Col); });
    // The old items hold the number of the tooth they were built for. They are removed before the
    // new ones are added, otherwise a choice could be applied to the earlier tooth.
    dbgOdontograma.ClearPopupItems();
    if (d == 0) return;  // an empty cell has no menu
    MontaMenuCaracteristicas(d);
    dbgOdontograma.Popup();
  }

  void MontaMenuCaracteristicas(int d) {
    auto s = siglas.find(d);
    // Separates a tooth that has a row with a blank abbreviation from a tooth with no row. In the
    // first case the NENHUMA item is checked; in the second no item is.
    const bool achou = s != siglas.end();
    const std::string atual = achou ? s->second : std::string();
    dbgOdontograma.AddPopupItem(
        "\"\" - NENHUMA", [this, d](TComponent&) { CaracteristicaClick(d, 0); }, achou && atual.empty());
    TClientDataSet& l = LeConsulta(SQLCaracteristicas(d), {});
    for (l.First(); !l.Eof(); l.Next()) {
      const std::string sg = TextoCampo(l, "SG_CARACTERISTICA");
      // Copied into the handler by value, because the item is clicked after this loop has moved on
      // and the query has been closed. Code 0 is what the NENHUMA item sends.
      const int codigo = l.FieldByName("CD_CARACTERISTICA").AsInteger();
      dbgOdontograma.AddPopupItem(
          sg + " - " + TextoCampo(l, "DE_CARACTERISTICA"),
          [this, d, codigo](TComponent&) { CaracteristicaClick(d, codigo); }, !sg.empty() && sg == atual);
    }
    l.Close();
  }

  // The first screen stores the choice at once; the second only redraws.
  void CaracteristicaClick(int d, int codigo) {
    if (!datado) {
      try {
        GravaCaracteristica(Paciente(), d, codigo);
      } catch (const std::exception& e) {
        Mensagem(std::string("Não foi possível gravar a característica do dente!\r\r") + e.what(), 1);
      }
    }
    Redesenha();
  }

  // ---- second screen: the dated odontogram

  void MontaDatado() {
    TdmVel& v = dmVel();
    dsOdontograma = &tela.Create<TDataSource>("dsOdontograma");
    dsOdontograma->SetDataSet(&v.cdsOdontograma);
    dsCarDen = &tela.Create<TDataSource>("dsCarDen");
    dsCarDen->SetDataSet(&v.cdsCarDen);

    pnDatas = &tela.Create<TPanel>("pnDatas");
    pnDatas->SetParent(&pnOdonto);
    pnDatas->SetAlign(alTop);
    pnDatas->SetHeight(kDatas);
    auto& lb = tela.Create<TLabel>("lbData", "Odontograma de:");
    lb.SetParent(pnDatas);
    lb.SetBounds(8, 8, 110, 17);
    cbData = &tela.Create<TComboBox>("cbData");
    cbData->SetParent(pnDatas);
    cbData->SetBounds(120, 4, 130, 24);
    cbData->SetStyle(csDropDownList);
    cbData->OnSelect = [this](TComponent&) { EscolheData(); };
    btnDuplicarOdontograma = &tela.Create<TButton>("btnDuplicarOdontograma", "Duplicar");
    btnDuplicarOdontograma->SetParent(pnDatas);
    btnDuplicarOdontograma->SetBounds(256, 3, 100, 26);
    btnDuplicarOdontograma->SetHint("Criar o odontograma deste atendimento a partir do mostrado");
    btnDuplicarOdontograma->OnClick = [this](TComponent&) { Duplica(); };

    pnFixo = &tela.Create<TPanel>("pnFixo");
    pnFixo->SetParent(&pnOdonto);
    pnFixo->SetAlign(alTop);
    pnFixo->SetHeight(kFixo);
    struct Cab {
      const char *coluna, *rotulo;
      int largura;
      bool dica;
    };
    constexpr Cab cabecalho[] = {{"FLG_APARELHO", "Possui Aparelho", 150, false},
                                 {"FLG_CONTENCAO", "Possui Contenção", 160, false},
                                 {"FLG_PERMANENTE", "Dentição Permanente", 180, true},
                                 {"FLG_PROT_TOT_SUPERIOR", "Prót. Total Superior", 180, true},
                                 {"FLG_PROT_TOT_INFERIOR", "Prót. Total Inferior", 180, true}};
    // Each box starts 6 pixels after the end of the one before: 8, 164, 330, 516 and 702. That
    // leaves x at 888 and puts the refresh button at 896.
    int x = 8;
    for (const Cab& c : cabecalho) {
      auto& k = tela.Create<TDBCheckBox>(std::string("dbx") + c.coluna, c.rotulo);
      k.SetParent(pnFixo);
      k.SetBounds(x, 5, c.largura, 20);
      x += c.largura + 6;
      k.SetDataSource(dsOdontograma);
      k.SetDataField(c.coluna);
      k.ValueChecked = "S";
      k.ValueUnchecked = "N";
      // The three columns with a hint are those Atualiza passes on to the teeth. The other two
      // stay in the header, so ticking them needs no refresh.
      if (c.dica) k.SetHint("Ao marcar/desmarcar esta condição, clique no botão Atualizar ao lado >>");
    }
    btnAtualizarOdontograma = &tela.Create<TButton>("btnAtualizarOdontograma", "Atualizar");
    btnAtualizarOdontograma->SetParent(pnFixo);
    btnAtualizarOdontograma->SetBounds(x + 8, 2, 100, 26);
    btnAtualizarOdontograma->OnClick = [this](TComponent&) { Atualiza(); };
  }

  void MontaDente() {
    pnDente = &tela.Create<TPanel>("pnDente");
    pnDente->SetParent(&pnGrade);
    pnDente->SetBounds(16 * 50 + 12, 0, 590, kGrade);
    edDenteDesc = &tela.Create<TEdit>("edDenteDesc");
    edDenteDesc->SetParent(pnDente);
    edDenteDesc->SetBounds(4, 4, 360, 22);
    edDenteDesc->SetReadOnly(true);
    auto& lb = tela.Create<TLabel>("lbProblemas", " PROBLEMAS E CONDIÇÕES");
    lb.SetParent(pnDente);
    lb.SetBounds(4, 30, 300, 17);
    lb.SetFontBold(true);
    auto coluna = [&](std::span<const std::string_view> cols, int x, int largura) {
      int y = 50;
      for (std::string_view col : cols) {
        // May be null for a column without a description; the column name then serves as the
        // caption.
        const TCondicao* c = Condicao(col);
        auto& k = tela.Create<TDBCheckBox>(NomeCaixa(col), c ? c->Rotulo : col);
        k.SetParent(pnDente);
        k.SetBounds(x, y, largura, 19);
        k.SetFontSize(8);
        y += 20;
        k.Tag = 3;
        k.SetDataSource(dsCarDen);
        k.SetDataField(std::string(col));
        k.ValueChecked = "S";
        k.ValueUnchecked = "N";
        if (col == "FLG_PERMANENTE" || col == "FLG_PROT_TOTAL")
          k.SetHint("<< Use os marcadores da parte superior do odontograma.");
        // An owned copy for the handler to capture by value. The same text is the key in caixas,
        // through which AplicaEstado finds the box to enable or disable.
        const std::string nome(col);
        k.OnClick = [this, nome](TComponent&) { CaixaClick(nome); };
        caixas[nome] = &k;
      }
    };
    coluna(kColunaEsq, 4, 196);
    coluna(kColunaMeio, 202, 180);
    coluna(kColunaDir, 384, 204);

    pnfaces = &tela.Create<TPanel>("pnfaces");
    pnfaces->SetParent(pnDente);
    pnfaces->SetBounds(202, 214, 170, 118);
    // Also makes the label names unique, since x grows by 7 for every character: lbFaces4,
    // lbFaces53, lbFaces88 and lbFaces109.
    int x = 4;
    for (auto [texto, cor] :
         {std::pair{" FACES ", clBlack}, std::pair{"Trat.", clBlue}, std::pair{" / ", clBlack}, std::pair{"NT", clRed}}) {
      auto& l = tela.Create<TLabel>(std::string("lbFaces") + std::to_string(x), texto);
      l.SetParent(pnfaces);
      l.SetBounds(x, 2, 44, 17);
      l.SetFontBold(true);
      l.SetFontColor(cor);
      x += std::string_view(texto).size() * 7;
    }
    // Lingual on top, distal on the left, mesial on the right, vestibular at the bottom.
    constexpr int pos[5][2] = {{32, 52}, {62, 22}, {92, 52}, {62, 82}, {62, 52}};
    for (int i = 0; i < 5; ++i) {
      auto& b = tela.Create<TSpeedButton>(std::string("btn") + kFaces[i]);
      b.SetParent(pnfaces);
      b.SetBounds(pos[i][0], pos[i][1], 28, 28);
      b.SetHint(kNomesFaces[i]);
      b.OnClick = [this, i](TComponent&) { FaceClick(i); };
      faces[i] = &b;
    }
    // Has to follow the loop, because PintaFace dereferences the five button pointers.
    MostraFaces("");

    auto& lo = tela.Create<TLabel>("lbObservacoes", " OBSERVAÇÕES");
    lo.SetParent(pnDente);
    lo.SetBounds(384, 214, 170, 17);
    lo.SetFontBold(true);
    auto& m = tela.Create<TDBMemo>("dbmOBSERVACAO");
    m.SetParent(pnDente);
    m.SetBounds(384, 232, 200, 100);
    m.SetDataSource(dsCarDen);
    m.SetDataField("OBSERVACAO");
    auto& salvar = tela.Create<TButton>("btnSalvarOdontograma", "Salvar");
    salvar.SetParent(pnDente);
    salvar.SetBounds(4, 340, 80, 26);
    salvar.SetVisible(false);
    salvar.OnClick = [this](TComponent&) { Salva(); };
    HabilitaDente();
  }

  TClientDataSet& CarDen() { return dmVel().cdsCarDen; }
  TClientDataSet& Cab() { return dmVel().cdsOdontograma; }
  // Returns 0 when the combo does not exist, has no item selected or has an index beyond the list.
  // The other methods take 0 to mean that no odontogram is selected.
  int Selecionado() {
    const int i = cbData ? cbData->ItemIndex() : -1;
    return i >= 0 && i < static_cast<int>(odontogramas.size()) ? odontogramas[static_cast<size_t>(i)] : 0;
  }
  // Only the newest odontogram takes changes.
  bool Editavel() { return cbData && cbData->ItemIndex() == 0 && Selecionado() != 0; }
  // A closed set, an unknown column, a null and any text other than S all count as not marked, so
  // the N written by an unticked box and a value never filled in are equivalent.
  bool Marcada(std::string_view col) {
    TField* f = CarDen().Active() ? CarDen().FindField(col) : nullptr;
    return f && !f->IsNull() && f->AsString() == "S";
  }

  void CarregaOdontogramas() {
    TdmVel& v = dmVel();
    TClientDataSet& pos = Pos();
    odontogramas.clear();
    datas.clear();
    std::vector<std::string> itens;
    AbreConsulta(v.cdsOdontograma, TOdontograma.Get_SQL(3), {{"NMATRICULA", Variant(Paciente())}});
    if (v.cdsOdontograma.IsEmpty() && TemRegistros(pos)) {
      // The first odontogram, empty, dated with the attendance.
      AbreConsulta(v.cdsOdontograma, TOdontograma.Get_SQL(1), {});
      v.cdsOdontograma.Append();
      // Key 0 stands for a header not stored yet. The packet returned by the save replaces the
      // local row, and the key is read from there; an empty packet means nothing was stored, so
      // the row is withdrawn.
      v.cdsOdontograma.FieldByName("CD_ODONTOGRAMA").SetAsInteger(0);
      v.cdsOdontograma.FieldByName("NMATRICULA").SetAsInteger(Paciente());
      v.cdsOdontograma.FieldByName("DATA").SetValue(pos.FieldByName("DATA").Value());
      v.cdsOdontograma.Post();
      TDataPacket p = GravaDadosRetorno({&v.cdsOdontograma});
      if (p.IsEmpty()) v.cdsOdontograma.CancelUpdates();
      else v.cdsOdontograma.SetData(std::move(p));
    }
    // The list is copied out here because CarregaSelecionado, called below, reopens this same
    // dataset with just the selected header.
    for (v.cdsOdontograma.First(); !v.cdsOdontograma.Eof(); v.cdsOdontograma.Next()) {
      // A header without a real key is not offered. If none is left, the combo index becomes -1,
      // Selecionado gives 0 and the panels are disabled.
      if (v.cdsOdontograma.FieldByName("CD_ODONTOGRAMA").AsInteger() == 0) continue;
      odontogramas.push_back(v.cdsOdontograma.FieldByName("CD_ODONTOGRAMA").AsInteger());
      datas.push_back(v.cdsOdontograma.FieldByName("DATA").AsDateTime());
      itens.push_back(FormatDateTime("dd/mm/yyyy", datas.back()));
    }
    cbData->SetItems(itens);
    cbData->SetItemIndex(itens.empty() ? -1 : 0);
    // Nothing selected until a tooth is clicked.
    AbreConsulta(v.cdsCarDen, TOdontograma_dente.Get_SQL(1), {});
    SelecionaDente(0);
    edDenteDesc->SetText("");
    MostraFaces("");
    CarregaSelecionado();
    dmConsulta().cdsDente.First();
  }

  // The selected header and its teeth; the panels by the item's position.
  void CarregaSelecionado() {
    // Reopens the header set and the stored teeth but leaves cdsCarDen alone, so the tooth row
    // loaded earlier may now belong to another odontogram. LinhaDoSelecionado detects that. The
    // methods that can have unsaved edits call SalvaPendente before coming here.
    TdmVel& v = dmVel();
    const int o = Selecionado();
    AbreConsulta(v.cdsOdontograma, TOdontograma.Get_SQL(2), {{"CD_ODONTOGRAMA", Variant(o)}});
    CopiaConsulta(dmConsulta().cdsCarOdo, TOdontograma_dente.Get_SQL(3), {{"CD_ODONTOGRAMA", Variant(o)}});
    const bool novo = Editavel();
    pnFixo->SetEnabled(novo);
    pnFixo->SetColor(novo ? clWhite : cl3DLightOdonto);
    btnAtualizarOdontograma->SetVisible(novo);
    // Stops the bound boxes from putting the header into edit mode by themselves when an older
    // odontogram is shown.
    dsOdontograma->AutoEdit = novo;
    HabilitaDente();
    MontaOdontograma();
  }

  // A tooth's row of the selected odontogram loaded (or being made): the boxes and
  // faces never write into an empty set, nor into the row of another date.
  bool LinhaDoSelecionado() {
    // The test for edit mode admits a row just appended and not posted yet. The last comparison
    // covers a change of date: a row of odontogram 7 still loaded while 9 is selected gives false.
    TClientDataSet& cd = CarDen();
    return cd.Active() && (EmEdicao(cd) || !cd.IsEmpty()) && cd.FieldByName("CD_ODONTOGRAMA").AsInteger() == Selecionado();
  }

  void HabilitaDente() {
    // Depends on the combo, on dente and on the loaded row, so it has to be called again after any
    // of them changes. The colour follows the odontogram alone: the newest one keeps the normal
    // colour even while no tooth is loaded and the panel is disabled.
    const bool pode = Editavel() && dente != 0 && LinhaDoSelecionado();
    pnDente->SetEnabled(pode);
    pnDente->SetColor(Editavel() ? clBtnFace : cl3DLightOdonto);
    pnfaces->SetColor(Editavel() ? clBtnFace : cl3DLightOdonto);
    dsCarDen->AutoEdit = pode;
  }

  // A date chosen: what was pending is stored first.
  void EscolheData() {
    const int escolhido = cbData->ItemIndex();
    // The combo already shows the new date at this point, but the pending rows carry their own
    // CD_ODONTOGRAMA and are stored under the odontogram they were edited in.
    SalvaPendente();
    cbData->SetItemIndex(escolhido);
    CarregaSelecionado();
  }

  // Posts and stores the tooth row and the header in one transaction; false when
  // refused (told by the save).
  bool SalvaPendente() {
    // Rows still being edited are posted first, so that their values are counted as changes. The
    // header goes into the list before the tooth row. With nothing to store the result is true, so
    // callers can go on.
    TClientDataSet &d = CarDen(), &o = Cab();
    PostaRegistro(d);
    PostaRegistro(o);
    std::vector<TClientDataSet*> l;
    if (TemAlteracoes(o)) l.push_back(&o);
    if (TemAlteracoes(d)) l.push_back(&d);
    if (l.empty()) return true;
    return GravaDados(l) == 0;
  }

  void Salva() {
    SalvaPendente();
    CarregaSelecionado();
  }

  void AplicaEstado() {
    for (auto& [col, k] : caixas) k->SetEnabled(estado.Habilitada(col));
    pnfaces->SetEnabled(estado.Faces);
  }

  void CliqueDatado(int d) {
    TClientDataSet& cd = CarDen();
    // Every box and the faces again, until this tooth's rules say otherwise.
    HabilitaTodas(estado);
    estado.Faces = true;
    AplicaEstado();
    PostaRegistro(cd);
    PostaRegistro(Cab());
    if (TemAlteracoes(cd) || TemAlteracoes(Cab())) {
      SalvaPendente();
      // The tooth just stored has to reach cdsCarOdo and the code map, or the chart would still
      // draw its earlier conditions.
      CarregaSelecionado();
    }
    if (d == 0) return;  // an empty cell: the panel stays as it was
    SelecionaDente(d);
    const int o = Selecionado();
    AbreConsulta(cd, TOdontograma_dente.Get_SQL(2), {{"CD_ODONTOGRAMA", Variant(o)}, {"CD_DENTE", Variant(d)}});
    ListaProcedimentos();
    // The seven columns below are disabled for a deciduous tooth whatever its conditions say. They
    // are added after HabilitaTodas has reset the state and before the rules of the row are
    // applied.
    const bool deciduo = DenteDeciduo(d);
    for (std::string_view s :
         {"FLG_PROT_PARC_REM", "FLG_PROT_TEMP", "FLG_PROT_COR_UNIT", "FLG_IMPLANTE", "FLG_NUCLEO", "FLG_COROA", "FLG_PILAR"})
      if (deciduo) estado.Desabilitadas.emplace_back(s);
    // For an older odontogram the set may stay empty and is not put into edit mode, so viewing a
    // tooth there creates no row.
    if (Editavel()) {
      // Every tooth clicked gets its row, stored by the next save.
      if (cd.IsEmpty()) {
        cd.Append();
        cd.FieldByName("CD_ODONTOGRAMA").SetAsInteger(o);
        cd.FieldByName("CD_DENTE").SetAsInteger(d);
      } else {
        cd.Edit();
      }
    }
    TClientDataSet& l = LeConsulta("SELECT DE_DENTE FROM CADDENTE WHERE CD_DENTE = :CD_DENTE", {{"CD_DENTE", Variant(d)}});
    const std::string nome = l.IsEmpty() ? std::string() : TextoCampo(l, "DE_DENTE");
    l.Close();
    edDenteDesc->SetText(nome.empty() ? std::to_string(d) : std::to_string(d) + " - " + nome);
    // Comes after the append or edit above, because a new row is recognised by its edit mode;
    // called earlier, it would leave the panel disabled for a tooth without a stored row.
    HabilitaDente();
    // The rules of the row's conditions, in the order of the boxes.
    for (std::string_view col : OrdemCaixas())
      if (Marcada(col))
        AplicaRegrasCondicao(
            estado, col, [this](std::string_view c) { return Marcada(c); }, deciduo);
    // Replaying the rules of a stored row may ask for the faces to be cleared. That request is
    // dropped here, so opening a tooth shows its stored FACES; clearing happens when a box is
    // clicked.
    estado.LimpaFaces = false;
    AplicaEstado();
    MostraFaces(TextoCampo(cd, "FACES"));
  }

  void CaixaClick(const std::string& col) {
    if (dente == 0) return;
    // Starts from the state left by the tooth's loading and by earlier clicks, without resetting
    // it. The rules learn the other conditions from the dataset row, not from the controls.
    AplicaRegrasCondicao(
        estado, col, [this](std::string_view c) { return Marcada(c); }, DenteDeciduo(dente));
    AplicaEstado();
    // The field and the buttons are cleared together. If just one of them were, the next face
    // click would write back a text built from states no longer on display.
    if (estado.LimpaFaces && EmEdicao(CarDen())) {
      CarDen().FieldByName("FACES").SetAsString("");
      MostraFaces("");
    }
  }

  // The state of each face as read from the FACES text, where 0 is a button that is not pressed.
  // It is the source for both the buttons and the text FaceClick writes, so any change to FACES
  // made elsewhere must be followed by MostraFaces.
  TFaces estadoFaces{};

  void PintaFace(int i) {
    const int e = estadoFaces[static_cast<size_t>(i)];
    TSpeedButton& b = *faces[i];
    b.Tag = e;
    b.SetGlyph(UrlFaceDente(kFaces[i], e));
    b.SetDown(e != 0);
  }

  void MostraFaces(std::string_view texto) {
    estadoFaces = LeFaces(texto);
    for (int i = 0; i < 5; ++i) PintaFace(i);
  }

  // Only the newest odontogram's selected row takes a face.
  void FaceClick(int i) {
    if (!Editavel() || dente == 0 || !LinhaDoSelecionado()) return;
    TClientDataSet& cd = CarDen();
    estadoFaces[static_cast<size_t>(i)] = ProximoEstadoFace(estadoFaces[static_cast<size_t>(i)]);
    PintaFace(i);
    // The row may have been posted by Pendentes since the tooth was opened, and a field can be
    // written only in edit mode.
    if (!EmEdicao(cd)) cd.Edit();
    cd.FieldByName("FACES").SetAsString(EscreveFaces(estadoFaces));
  }

  // The refresh button: what was pending first (so that the switches are not
  // overwritten by it), then the header's switches on the teeth in one transaction.
  void Atualiza() {
    if (!Editavel()) return;
    if (!SalvaPendente()) {
      CarregaSelecionado();
      return;
    }
    const int o = Selecionado();
    auto marcado = [this](const char* c) { return TextoCampo(Cab(), c) == "S"; };
    try {
      GravaFlagsCabecalho(o, marcado("FLG_PROT_TOT_SUPERIOR"), marcado("FLG_PROT_TOT_INFERIOR"), marcado("FLG_PERMANENTE"));
    } catch (const std::exception& e) {
      Mensagem(std::string("Não foi possível atualizar os dentes do odontograma!\r\r") + e.what(), 1);
    }
    // The teeth were changed directly in storage, so the chart is reloaded first and then the row
    // on the panel. Without the second step the panel would go on editing values from before the
    // switches were applied.
    CarregaSelecionado();
    RecarregaDente();
  }

  // The selected tooth's row as stored now, still being edited.
  void RecarregaDente() {
    if (dente == 0 || !Editavel() || !LinhaDoSelecionado()) return;
    TClientDataSet& cd = CarDen();
    AbreConsulta(cd, TOdontograma_dente.Get_SQL(2),
                 {{"CD_ODONTOGRAMA", Variant(Selecionado())}, {"CD_DENTE", Variant(dente)}});
    // No row is appended when the tooth has none stored. LinhaDoSelecionado then gives false and
    // HabilitaDente disables the panel until a tooth is clicked.
    if (!cd.IsEmpty()) cd.Edit();
    HabilitaDente();
    MostraFaces(TextoCampo(cd, "FACES"));
  }

  // A new odontogram for the attendance from the one shown: stored first, then the
  // header and its teeth in one save (nothing of it when it fails).
  void Duplica() {
    TClientDataSet& pos = Pos();
    if (!TemRegistros(pos) || pos.FieldByName("DATA").IsNull() || Selecionado() == 0) return;
    const TDateTime data = pos.FieldByName("DATA").AsDateTime();
    // Both checks below compare whole days. The text has no time in it, and the casts to int drop
    // the fraction of the day: 45000.25 and 45000.75 count as the same date.
    const std::string texto = FormatDateTime("dd/mm/yyyy", data);
    for (const std::string& i : cbData->Items())
      if (i == texto) {
        Mensagem("Odontograma já criado anteriormente!", 2);
        return;
      }
    // Older than the newest one, the copy could never be edited.
    if (!datas.empty() && static_cast<int>(data) < static_cast<int>(datas.front())) {
      Mensagem("Este atendimento é anterior ao odontograma mais recente (" + cbData->Items().front() +
                   "): o odontograma duplicado não poderia ser alterado!",
               2);
      return;
    }
    if (!SalvaPendente()) {
      CarregaSelecionado();
      return;
    }
    // Reloads cdsCarOdo, the source of the copy, so that it includes the tooth row stored a moment
    // ago.
    CarregaSelecionado();
    TdmVel& v = dmVel();
    TClientDataSet& origem = dmConsulta().cdsCarOdo;
    // The header flags are taken out now because the next query reopens the same dataset for the
    // new header and the current row is gone after that.
    std::map<std::string, Variant> cab;
    for (const char* c :
         {"FLG_APARELHO", "FLG_CONTENCAO", "FLG_PERMANENTE", "FLG_PROT_TOT_SUPERIOR", "FLG_PROT_TOT_INFERIOR"})
      cab[c] = v.cdsOdontograma.FieldByName(c).Value();
    AbreConsulta(v.cdsOdontograma, TOdontograma.Get_SQL(1), {});
    v.cdsOdontograma.Append();
    v.cdsOdontograma.FieldByName("CD_ODONTOGRAMA").SetAsInteger(0);
    v.cdsOdontograma.FieldByName("NMATRICULA").SetValue(pos.FieldByName("NMATRICULA").Value());
    v.cdsOdontograma.FieldByName("DATA").SetValue(pos.FieldByName("DATA").Value());
    for (auto& [c, valor] : cab) v.cdsOdontograma.FieldByName(c).SetValue(valor);
    v.cdsOdontograma.Post();
    AbreConsulta(v.cdsCarDen, TOdontograma_dente.Get_SQL(1), {});
    // The rows take the new header's key in the same save.
    for (origem.First(); !origem.Eof(); origem.Next()) {
      v.cdsCarDen.Append();
      v.cdsCarDen.FieldByName("CD_ODONTOGRAMA").SetAsInteger(0);
      v.cdsCarDen.FieldByName("CD_DENTE").SetValue(origem.FieldByName("CD_DENTE").Value());
      for (std::string_view c : ColunasDuplicadas()) v.cdsCarDen.FieldByName(c).SetValue(origem.FieldByName(c).Value());
      v.cdsCarDen.Post();
    }
    GravaDados({&v.cdsOdontograma, &v.cdsCarDen});
    // Both datasets now hold the rows of the copy, so everything is read again from storage. After
    // a successful save the new date appears in the combo; after a failed one the previous list
    // returns.
    CarregaOdontogramas();
  }
};

TAbaOdontograma::TAbaOdontograma(TForm& Tela, TPanel& Painel, bool Datado)
    : d_(std::make_unique<Impl>(Tela, Painel, Datado)) {}

// Defined here because destroying the unique_ptr needs the complete type Impl, which exists in
// this source alone.
TAbaOdontograma::~TAbaOdontograma() = default;

void TAbaOdontograma::Carrega() {
  Impl& d = *d_;
  // A chart left collapsed would make AjustaAltura return without restoring the height, so the
  // state is cleared before anything is loaded.
  d.pnOdonto.Tag = 0;
  if (d.btnOdontograma_Paciente) d.btnOdontograma_Paciente->SetCaption("▲");
  // The switches are actions: unchecked at every opening.
  for (TCheckBox* k : {d.cxPermanente, d.cxProteseSuperior, d.cxProteseInferior})
    if (k) k->SetChecked(false);
  d.MontaGrade();
  if (d.datado) d.CarregaOdontogramas();
  else d.MontaOdontograma();
  // Tooth 18 at first, without loading its row on the second screen.
  dmConsulta().cdsDente.First();
  // On the second screen cdsCarDen was just opened without rows, so the tooth is selected but
  // LinhaDoSelecionado is false: a click on a face does nothing until a tooth is clicked in the
  // chart.
  d.SelecionaDente(18);
  d.ListaProcedimentos();
}

// Goes through Redesenha and not the inner method of the same name, so the current row of the
// chart survives the redraw.
void TAbaOdontograma::MontaOdontograma() { d_->Redesenha(); }

// Lets the host include the edits in its own save. Posting ends the edit mode of the rows, the
// header is listed before the tooth row, and the pointers refer to datasets owned by the data
// module. The first screen returns nothing because its changes are stored as they are made.
std::vector<TClientDataSet*> TAbaOdontograma::Pendentes() {
  if (!d_->datado) return {};
  std::vector<TClientDataSet*> l;
  for (TClientDataSet* c : {&d_->Cab(), &d_->CarDen()}) {
    PostaRegistro(*c);
    if (TemAlteracoes(*c)) l.push_back(c);
  }
  return l;
}

void TAbaOdontograma::AposGravar() {
  if (!d_->datado) {
    d_->Redesenha();
    return;
  }
  // The order matters: the header and chart are reloaded first, then the tooth row is read again
  // and returned to edit mode, which the posting in Pendentes had ended.
  d_->CarregaSelecionado();
  d_->RecarregaDente();
}

void TAbaOdontograma::Foca() { d_->edFoco_Odontograma.SetFocus(); }

}  // namespace vel
