#include "script/parse_script.h"

int32_t Parse_Script(const std::string& /*script*/, int32_t /*tile*/, int32_t /*slot*/,
                     int32_t /*narratives*/) {
    return 0;
}
