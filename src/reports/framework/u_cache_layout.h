// The ".lay" cache of layouts read by name: one file per layout NOME in a folder
// that every session of the process shares (under the application's temporary
// folder). Print modules of clinical documents read their layout from it instead
// of the table.
//
// A file is written whole (a temporary name, then renamed), and only when the
// layout was not changed since the table was read: a change (Invalida) removes
// the file and makes every read that began before it unable to write, so the
// file never holds an older layout than the table.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace vel {

class TCacheLayout {
 public:
  // The cache of a folder (one object per folder in the process).
  static TCacheLayout& DaPasta(const std::string& pasta);
  // The cache of the running session's application.
  static TCacheLayout& DaSessao();

  const std::string& Pasta() const { return pasta_; }
  // The file of a layout name; names are encoded so that none leaves the folder.
  std::string Arquivo(std::string_view nome) const;
  std::optional<std::string> Le(std::string_view nome) const;
  // Taken before the table is read; Grava writes only if it still holds.
  uint64_t Geracao(std::string_view nome) const;
  bool Grava(std::string_view nome, std::string_view texto, uint64_t geracao);
  // The layout changed: the file goes, and pending writes are dropped.
  void Invalida(std::string_view nome);

  explicit TCacheLayout(std::string pasta);

 private:
  std::string pasta_;
  mutable std::mutex mu_;
  std::map<std::string, uint64_t, std::less<>> geracoes_;
  uint64_t proxima_ = 0;
};

}  // namespace vel
