#include "frame/u_telas_pesquisas.h"

#include "frame/f_especialidade_profissional.h"
#include "frame/f_pesq_cid.h"
#include "frame/f_pesq_lotacao.h"
#include "frame/f_pesq_procedimento_geral.h"
#include "frame/f_pesq_procedimento_sus.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesq_profissional_generica.h"
#include "frame/f_pesq_servico_classificacao.h"
#include "frame/u_registro_telas.h"
#include "platform/db/field.h"

namespace vel {

namespace {

// Shows the picker; on OK with a row, every column of it goes back.
void Mostra(TForm& f, TPedidoTela& p, TClientDataSet& lista) { MostraPesquisa(f, p, lista); }

}  // namespace

void RegistraTelasPesquisas() {
  RegistraTela("frmPesq_Profissional", [](TPedidoTela& p) {
    TfrmPesq_Profissional& f = frmPesq_Profissional();
    f.Unidade = p.Valor("UNIDADE").AsString();
    f.Especialidade = p.Valor("ESPECIALIDADE").AsString();
    Mostra(f, p, f.cdsPesquisa);
  });
  RegistraTela("frmPesq_Procedimento_SUS", [](TPedidoTela& p) {
    TfrmPesq_Procedimento_SUS& f = frmPesq_Procedimento_SUS();
    f.CBO = p.Valor("CBO").AsString();
    f.Origem = p.Valor("ORIGEM").AsString();
    f.Hospitalar = p.Valor("HOSPITALAR").AsString();
    f.Odonto_Tipo = p.Valor("ODONTO_TIPO").AsString();
    // Every opening gives its own condition: one caller's must not filter the next.
    f.Condicao = p.Valor("CONDICAO").AsString();
    Mostra(f, p, f.cdsPesquisa);
  });
  RegistraTela("frmPesq_Servico_Classificacao", [](TPedidoTela& p) {
    TfrmPesq_Servico_Classificacao& f = frmPesq_Servico_Classificacao();
    f.Servico = p.Valor("SERVICO").AsString();
    f.Procedimento = p.Valor("PROCEDIMENTO").AsString();
    f.Especialidade = p.Valor("ESPECIALIDADE").AsString();
    Mostra(f, p, f.cdsPesquisa);
  });
  RegistraTela("frmPesq_CID", [](TPedidoTela& p) {
    TfrmPesq_CID& f = frmPesq_CID();
    f.Procedimento = p.Valor("PROCEDIMENTO").AsString();
    f.Sexo = p.Valor("SEXO").AsString();
    std::string sala = p.Valor("CONSULTORIO").AsString();
    if (sala == "O") f.Consultorio = coOdonto;
    else if (sala == "F") f.Consultorio = coOftalmo;
    else if (sala == "C") f.Consultorio = coClinica;
    Mostra(f, p, f.cdsPesquisa);
  });
  RegistraTela("frmPesq_Lotacao", [](TPedidoTela& p) {
    TfrmPesq_Lotacao& f = frmPesq_Lotacao();
    f.Unidade = p.Valor("UNIDADE").AsString();
    f.Especialidade = p.Valor("ESPECIALIDADE").AsString();
    Mostra(f, p, f.cdsPesquisa);
  });
  RegistraTela("frmPesq_Procedimento_Geral", [](TPedidoTela& p) {
    TfrmPesq_Procedimento_Geral& f = frmPesq_Procedimento_Geral();
    f.Tabela = p.Valor("TABELA").AsString();
    f.Modalidade = p.Valor("MODALIDADE").AsString();
    f.Procedimento_OPM = p.Valor("PROCEDIMENTO_OPM").AsString();
    Mostra(f, p, f.cdsLista);
  });
  RegistraTela("frmPesq_Profissional_Generica", [](TPedidoTela& p) {
    TfrmPesq_Profissional_Generica& f = frmPesq_Profissional_Generica();
    f.Unidade = p.Valor("UNIDADE").AsString();
    Mostra(f, p, f.cdsPesquisa);
  });
}

}  // namespace vel
