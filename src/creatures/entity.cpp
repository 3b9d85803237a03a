#include "creatures/entity.h"

TList<TEntity> Entity_List;
