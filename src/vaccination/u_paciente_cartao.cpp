#include "vaccination/u_paciente_cartao.h"

#include "data/u_executa_sql.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "platform/ui/palette.h"

namespace vel {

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

}  // namespace vel
