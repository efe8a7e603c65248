/*
 * Holds only the type entry; the view itself is all in its header.
 */
#include "ui/views/ItemRenderTypeView.h"

FOX_TYPE(fox::ui::ItemRenderTypeView)
