#include "cli/options/system_error_text.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace ortivo {

namespace {

struct ErrorWords {
  int error;
  std::string_view text;
};

// The reasons a file can fail to be written, as the GNU C library says them in Russian.
constexpr ErrorWords Reasons[] = {
    {ENOENT, "Нет такого файла или каталога"},
    {ENOTDIR, "Это не каталог"},
    {EISDIR, "Это каталог"},
    {EEXIST, "Файл существует"},  // Windows, for a folder where a file stands
    {EACCES, "Отказано в доступе"},
    {EPERM, "Операция не позволена"},
    {EROFS, "Файловая система доступна только для чтения"},
    {ENOSPC, "На устройстве не осталось свободного места"},
    {EFBIG, "Файл слишком велик"},
#ifdef EDQUOT
    {EDQUOT, "Превышена дисковая квота"},
#endif
    {EIO, "Ошибка ввода/вывода"},
    {EAGAIN, "Ресурс временно недоступен"},  // a lock another program keeps
    {ENAMETOOLONG, "Слишком длинное имя файла"},
#ifdef ELOOP
    {ELOOP, "Слишком много уровней символических ссылок"},
#endif
};

}  // namespace

std::string SystemErrorText(int error) {
  for (const ErrorWords& reason : Reasons) {
    if (reason.error == error) return std::string(reason.text);
  }
  return std::strerror(error);
}

}  // namespace ortivo
