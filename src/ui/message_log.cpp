#include "ui/message_log.h"

TList<TTextLine> Message_List;
