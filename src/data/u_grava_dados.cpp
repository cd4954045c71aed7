#include "data/u_grava_dados.h"

#include <string>

#include "data/u_sessao_dados.h"

namespace vel {

namespace {

struct Copia {
  TClientDataSet* ds;
  TDataPacket data;
};

std::vector<Copia> Copias(const std::vector<TClientDataSet*>& datasets) {
  std::vector<Copia> out;
  for (TClientDataSet* d : datasets)
    if (d && d->Active()) {
      d->CheckBrowseMode();
      out.push_back({d, d->Data()});
    }
  return out;
}

void Restaura(const std::vector<Copia>& copias) {
  for (const Copia& c : copias) c.ds->SetData(c.data);
}

// One save on a connection: begins the transaction, or joins the one in progress
// under a savepoint; ends it as its outcome says.
class Gravacao {
 public:
  Gravacao(TSQLConnection& con, bool logs) : con_(con), mm_(SessaoDados().Gravacao()), logs_(logs) {
    if (!con_.InTransaction()) {
      mm_.TD = con_.StartTransaction();
      began_ = true;
    } else {
      savepoint_ = "GRAVA_" + std::to_string(++mm_.TD_Nivel);
      con_.ExecuteDirect("SAVEPOINT " + savepoint_);
    }
    if (logs_) pendentes_ = SessaoDados().LogsPendentes();
  }
  void Sucesso() {
    if (began_) {
      con_.Commit();
      mm_.TD = nullptr;
      if (logs_) SessaoDados().GravaLogsPendentes();
    } else {
      con_.ExecuteDirect("RELEASE SAVEPOINT " + savepoint_);
      --mm_.TD_Nivel;
    }
    done_ = true;
  }
  void Falha() {
    if (done_) return;
    done_ = true;
    if (began_) {
      if (con_.InTransaction()) con_.Rollback();
      mm_.TD = nullptr;
      if (logs_) SessaoDados().DescartaLogsPendentes();
    } else {
      if (con_.InTransaction()) con_.ExecuteDirect("ROLLBACK TO SAVEPOINT " + savepoint_);
      --mm_.TD_Nivel;
      if (logs_) SessaoDados().DescartaLogsPendentesDesde(pendentes_);
    }
  }
  ~Gravacao() {
    if (!done_) {
      try {
        Falha();
      } catch (...) {
      }
    }
  }

 private:
  TSQLConnection& con_;
  TGravacaoSessao& mm_;
  bool logs_;
  bool began_ = false, done_ = false;
  std::string savepoint_;
  size_t pendentes_ = 0;
};

int Aplica(TSQLConnection& con, const std::vector<TClientDataSet*>& datasets, int maxErros, bool paraNoPrimeiro,
           std::vector<Copia>& copias) {
  copias = Copias(datasets);
  Gravacao g(con, true);
  int total = 0;
  try {
    for (TClientDataSet* d : datasets) {
      if (!d || !d->Active()) continue;
      total += d->ApplyUpdates(maxErros);
      if (paraNoPrimeiro && total > 0) break;
    }
  } catch (...) {
    g.Falha();
    Restaura(copias);
    throw;
  }
  if (total == 0) {
    g.Sucesso();
  } else {
    g.Falha();
    Restaura(copias);
  }
  return total;
}

}  // namespace

int GravaDados(const std::vector<TClientDataSet*>& Datasets) {
  std::vector<Copia> copias;
  return Aplica(SessaoDados().ConexaoBanco(), Datasets, 0, true, copias);
}

TDataPacket GravaDadosRetorno(const std::vector<TClientDataSet*>& Datasets, bool RetornaDados, int* Erros) {
  std::vector<Copia> copias;
  int total = Aplica(SessaoDados().ConexaoBanco(), Datasets, -1, false, copias);
  if (Erros) *Erros = total;
  if (total > 0 || !RetornaDados || Datasets.empty() || !Datasets.front()) return TDataPacket();
  return Datasets.front()->Data();
}

int GravaDadosFoto(const std::vector<TClientDataSet*>& Datasets) {
  std::vector<Copia> copias;
  return Aplica(SessaoDados().ConexaoFotos(), Datasets, -1, false, copias);
}

}  // namespace vel
