/*
 * Looks up one embedded text document, once, during static initialization.
 */
#include "config/ConfigLocale.h"

#include "config/ConfigFiles.h"

namespace korvath {

const std::string_view ConfigLocale::EN = configFiles().at("en.xml");

}  // namespace korvath
