#include "core/base/messages.h"

namespace brujula {

std::string MissingFileMessage(const std::string& path) {
  return "Faltan ficheros (" + path + "). Vuelva a instalar el programa";
}

}  // namespace brujula
