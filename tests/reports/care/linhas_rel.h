// What the report forms' tests share: the rows a print prepares (run as the Layout
// button runs it, cdsRel.Tag 1: no message, no PDF), each written by `linha` (an empty
// text leaves the row out), and the
// text of the message shown (closed).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "reports/framework/f_rel_base.h"

namespace vel::test {

template <typename L>
std::string LinhasRel(TestClient& c, TfrmRel_Base& f, L linha, bool ordena = false) {
  std::vector<std::string> r;
  c.Run([&] {
    f.cdsRel.Tag = 1;
    f.btnImprimirClick();
    f.cdsRel.Tag = 0;
    if (!f.cdsRel.Active()) return;
    for (f.cdsRel.First(); !f.cdsRel.Eof(); f.cdsRel.Next())
      if (std::string l = linha(f.cdsRel); !l.empty()) r.push_back(std::move(l));
    f.cdsRel.Close();
  });
  if (ordena) std::sort(r.begin(), r.end());
  std::string t;
  for (const std::string& l : r) t += (t.empty() ? "" : " ") + l;
  return t;
}

// A print's text as pdftotext lays it out, compared by its words: one blank between
// words, no blank lines (linhas_rel.cpp).
std::string TextoCompacto(const std::string& texto);
// A hand-written print text of tests/reports/care.
std::string FixtureRel(const char* nome);

inline std::string MensagemRel(TestClient& c) {
  std::string t = c.HasMessage() ? c.MessageText() : std::string();
  FechaMensagens(c);
  return t;
}

// The statistics forms' advanced panel, its controls named by `e`: one line added (an
// empty field or operator leaves the choice as it stands) and the list's lines, "|" apart.
template <typename E>
void AdicionaFiltroAvancado(TestClient& c, E e, const char* campo, const char* operador, const char* valor) {
  if (*campo) c.Choose(e("cbCampo"), campo);
  if (*operador) c.Choose(e("cbOperador"), operador);
  c.Type(e("edValor"), valor);
  c.Click(e("btnAdicionar"));
}

template <typename E>
std::string LinhasFiltroAvancado(TestClient& c, E e) {
  std::string r;
  for (int i = 0; i < c.RowCount(e("lbFiltros")); ++i)
    r += std::string(r.empty() ? "" : "|") + c.Cell(e("lbFiltros"), i, "LINHA");
  return r;
}

}  // namespace vel::test
