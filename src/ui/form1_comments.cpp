#include "ui/form1.h"

namespace ui {

void TForm1::LoadComments()
{
    CommentList.clear();
    CommentList = comments::LoadComments(AddonFolder, CommentStyle());
}

} // namespace ui
