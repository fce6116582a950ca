#include "client/resources/download_panel.h"

namespace parlour {
namespace {

template <class T>
T* PartOf(const Ref<SceneObject>& window, std::string_view name) {
  const SceneObject* node = window ? window->FindInTree(name) : nullptr;
  return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

void DownloadPanel::Describe(TypeBuilder<DownloadPanel, Object>& type) {
  type.Field("UpdateWnd", &Self::UpdateWnd, kScript)
      .Field("img_fill", &Self::img_fill, kScript)
      .Field("txt_downNum", &Self::txt_downNum, kScript)
      .Field("txt_info", &Self::txt_info, kScript)
      .Method("Init", &Self::Init)
      .Method("SetProgress", &Self::SetProgress)
      .Names("cur, all");
}

void DownloadPanel::Init() {
  UpdateWnd = SceneObject::Find("UpdateWnd");
  img_fill = PartOf<Image>(UpdateWnd, "Fill");
  txt_downNum = PartOf<Text>(UpdateWnd, "updatenum");
  txt_info = PartOf<Text>(UpdateWnd, "TextInfo");
  if (img_fill) img_fill->SetFillAmount(0);
}

void DownloadPanel::SetProgress(uint64_t cur, uint64_t all) {
  const float fraction = all == 0 ? 0 : static_cast<float>(cur) / static_cast<float>(all);
  if (img_fill) img_fill->SetFillAmount(fraction);
  if (txt_info) txt_info->SetText(fmt::format("资源下载{}%", Truncate(fraction * 100)));
  if (txt_downNum) txt_downNum->SetText(fmt::format("{}/{}", cur, all));
}

}  // namespace parlour
