#include "vaccination/u_paciente_cartao.h"

#include "data/u_executa_sql.h"
#include "data/u_mensagens.h"
#include "data/u_sessao_dados.h"
#include "data/utf8.h"
#include "platform/db/connection.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"

namespace vel {

namespace {
constexpr TLayoutRow kLayoutPaciente[] = {
    {.Name = "lblPaciente", .Parent = "pnPaciente", .Bounds = {8, 4, 80, 17}},
    {.Name = "edPaciente", .Parent = "pnPaciente", .Bounds = {8, 22, 80, 24}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnPaciente", .Bounds = {90, 22, 28, 24}},
    {.Name = "lblNOME", .Parent = "pnPaciente", .Bounds = {124, 4, 80, 17}},
    {.Name = "dbeNOME", .Parent = "pnPaciente", .Bounds = {124, 22, 420, 24}},
    {.Name = "lblDATANASCIMENTO", .Parent = "pnPaciente", .Bounds = {550, 4, 100, 17}},
    {.Name = "dbeDATANASCIMENTO", .Parent = "pnPaciente", .Bounds = {550, 22, 100, 24}},
};
}  // namespace

void TPacienteCartao::Dispoe() { ApplyLayout(tela_, kLayoutPaciente); }

TPacienteCartao::TPacienteCartao(TForm& Tela) : tela_(Tela) {
  dsPaciente.SetDataSet(&cdsPaciente);
  dsPaciente.AutoEdit = false;
  for (TDBEdit* e : {&dbeNOME, &dbeDATANASCIMENTO}) {
    e->SetDataSource(&dsPaciente);
    e->SetReadOnly(true);
    e->SetColor(clSilver);
  }
  dbeNOME.SetDataField("NOME");
  dbeDATANASCIMENTO.SetDataField("DATANASCIMENTO");
  edPaciente.OnExit = [this](TComponent&) { Saida(); };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) { Pesquisa(); };
}

TPacienteCartao::~TPacienteCartao() = default;

bool TPacienteCartao::Carrega(int Matricula) {
  cdsPaciente.Close();
  if (Matricula <= 0) return false;
  TParams p;
  p.CreateParam("NMATRICULA").SetAsInteger(Matricula);
  cdsPaciente.SetData(RetornaDadosSQL(TCadsocial.Get_SQL(2), p));
  if (cdsPaciente.IsEmpty()) {
    cdsPaciente.Close();
    return false;
  }
  return true;
}

int TPacienteCartao::Matricula() const { return Carregado() ? cdsPaciente.FieldByName("NMATRICULA").AsInteger() : 0; }

void TPacienteCartao::Saida() {
  const std::string texto = Trim(edPaciente.Text());
  if (texto.empty()) {
    cdsPaciente.Close();
    if (AoRecusar) AoRecusar();
    return;
  }
  int numero = 0;
  bool digitos = texto.size() <= 9;
  for (char c : texto) digitos = digitos && c >= '0' && c <= '9';
  if (digitos) numero = std::stoi(texto);
  // The patient and what the screen reads for him (reads only, no question on the
  // way) share one attachment and one read-only transaction.
  TReadBatch leituras(SessaoDados().ConexaoBanco());
  if (!digitos || !Carrega(numero)) {
    cdsPaciente.Close();
    if (AoRecusar) AoRecusar();
    Mensagem("Número de matrícula inválido!", 1);
    edPaciente.SetFocus();
    return;
  }
  if (AoCarregar) AoCarregar();
}

void TPacienteCartao::Pesquisa() {
  edPaciente.SetFocus();
  TResultadoTela r = AbreTela({"", "frmPesq_Paciente", 0}, "Pesquisa de Pacientes");
  if (r.ModalResult != mrOk || r.Valor("NMATRICULA").IsNull()) return;
  edPaciente.SetText(r.Valor("NMATRICULA").AsString());
  Saida();
}

bool TPacienteCartao::AbreLancamentos(bool Agendadas) {
  if (!Carregado()) {
    Mensagem("Primeiro informe o paciente!", 0);
    edPaciente.SetFocus();
    return false;
  }
  TPedidoTela p{"", "frmControle_Vacinacao", 0};
  p.Com("PACIENTE", Variant(Matricula())).Com("AGENDADAS", Variant(Agendadas ? "S" : "N"));
  AbreTela(std::move(p), "Controle de Vacinação");
  return true;
}

}  // namespace vel
