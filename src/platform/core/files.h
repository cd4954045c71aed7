// Files replaced whole: a file is built under a temporary name beside its final
// one and renamed over it only when complete, so no reader (another session, the
// browser, a later start) ever sees a half-written file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vel {

// Calls write(tmpPath), then renames the temporary file to `path`. The temporary
// name is unique to the call. On any exception the temporary file is removed and
// the exception goes on; a failed rename raises Exception.
void WriteFileAtomically(const std::string& path, const std::function<void(const std::string& tmp)>& write);

// The same for content already in memory.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Removes a work folder and everything in it when it goes out of scope.
class FolderRemover {
 public:
  explicit FolderRemover(std::string path) : path_(std::move(path)) {}
  ~FolderRemover();
  FolderRemover(const FolderRemover&) = delete;
  FolderRemover& operator=(const FolderRemover&) = delete;

 private:
  std::string path_;
};

}  // namespace vel
