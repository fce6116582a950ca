---@meta
-- Everything that Parlour's scripts can reach, for the Lua language server; put this file in an editor's library.
-- It is made from the classes' descriptions by tools/dev/reference. See docs/scripting.md for the rules behind it.
-- "saved" marks a field that templates can set.

---@class List<T>: Standard.List, { [integer]: T }
---@class Map<K, V>: Standard.Map, { [K]: V }

---@type { update: Engine.Events.Event_float, lateUpdate: Engine.Events.Event_float, fixedUpdate: Engine.Events.Event_float }
Beats = {}

---@class Routine
---@field Start fun(body: function, ...): Engine.Routine
---@field WaitFrames fun(count?: integer)
---@field WaitEndOfFrame fun()
---@field WaitSeconds fun(seconds: number)
---@field Wait fun(work: Engine.Resumable): any
Routine = {}

Binary = {}
Binding = {}
Browser = {}
ClientData = {}
EmojiLabel = {}
Engine = {}
Engine.EventSystems = {}
Engine.Events = {}
Engine.Networking = {}
Engine.UI = {}
Engine.Video = {}
LoopScrollView = {}
LuaBridge = {}
Skeleton = {}
Standard = {}
Tweening = {}
UIExtend = {}
Uploader = {}
quenfold = {}
quenfold.UI = {}

---@class AdInit: Engine.ScriptComponent

---@class AssetBundleCRCTable: Engine.DataAsset
-- in templates only: version integer
-- in templates only: keys List<string>
-- in templates only: values List<integer>

---@class AsyncFileOperationData: Standard.Object
---@field filePath string?
---@field content Standard.Bytes?
---@field method string?
---@field drop boolean
---@field guid string?
---@field json string?
---@field New fun(): AsyncFileOperationData?
---@overload fun(): AsyncFileOperationData?
LuaBridge.AsyncFileOperationData = {}

---@class AsyncFileUtil
---@field AddFileOperationToQueue fun(filePath?: string, content?: Standard.Bytes|string, method?: string, insert?: boolean, guid?: string)
---@field StartFileOperationThread fun()
---@field EndFileOperationTread fun()
---@field GetFileOperationCount fun(): integer
---@field GetFinishedAsyncFileOperationData fun(): AsyncFileOperationData?
LuaBridge.AsyncFileUtil = {}

---@class AudioPlayOperation: Engine.Resumable
---@field clip Engine.SoundClip? read-only
---@field audioSource Engine.SoundSource? read-only
---@field isFinish boolean read-only
---@field isStop boolean read-only
---@field Play fun(self: AudioPlayOperation): AudioPlayOperation
---@field Stop fun(self: AudioPlayOperation): AudioPlayOperation
---@field Subscribe fun(self: AudioPlayOperation, onComplete?: (fun(operation: AudioPlayOperation))): AudioPlayOperation
LuaBridge.AudioPlayOperation = {}

---@class AudioPlayUtil
---@field Create fun(source: Engine.SoundSource, clip?: Engine.SoundClip, len?: number): AudioPlayOperation?
LuaBridge.AudioPlayUtil = {}

---@class Binary.Array: Binary.IValue
---@field Value Standard.List?
---@field AddValue fun(self: Binary.Array, value: Binary.IValue)
---@field New fun(): Binary.Array?
---@overload fun(): Binary.Array?
Binary.Array = {}

---@class Binary.Bool: Binary.IValue
---@field Value boolean
---@field New fun(): Binary.Bool?
---@overload fun(): Binary.Bool?
---@field New fun(value: boolean): Binary.Bool?
---@overload fun(value: boolean): Binary.Bool?
Binary.Bool = {}

---@class Binary.Byte: Binary.IValue
---@field Value integer
---@field New fun(): Binary.Byte?
---@overload fun(): Binary.Byte?
---@field New fun(value: integer): Binary.Byte?
---@overload fun(value: integer): Binary.Byte?
Binary.Byte = {}

---@class Binary.Extension
---@field ToString fun(value?: any): string
---@field ToBool fun(value?: any): boolean
---@field ToByte fun(value?: any): integer
---@field ToInt16 fun(value?: any): integer
---@field ToInt32 fun(value?: any): integer
---@field ToInt64 fun(value?: any): integer
---@field ToFloat fun(value?: any): number
Binary.Extension = {}

---@class Binary.Float: Binary.IValue
---@field Value number
---@field New fun(): Binary.Float?
---@overload fun(): Binary.Float?
---@field New fun(value: number): Binary.Float?
---@overload fun(value: number): Binary.Float?
Binary.Float = {}

---@class Binary.IValue: Standard.Object
---@field Kind Binary.Kind read-only
---@field Size integer read-only

---@class Binary.Int16: Binary.IValue
---@field Value integer
---@field New fun(): Binary.Int16?
---@overload fun(): Binary.Int16?
---@field New fun(value: integer): Binary.Int16?
---@overload fun(value: integer): Binary.Int16?
Binary.Int16 = {}

---@class Binary.Int32: Binary.IValue
---@field Value integer
---@field New fun(): Binary.Int32?
---@overload fun(): Binary.Int32?
---@field New fun(value: integer): Binary.Int32?
---@overload fun(value: integer): Binary.Int32?
Binary.Int32 = {}

---@class Binary.Int64: Binary.IValue
---@field Value integer
---@field New fun(): Binary.Int64?
---@overload fun(): Binary.Int64?
---@field New fun(value: integer): Binary.Int64?
---@overload fun(value: integer): Binary.Int64?
Binary.Int64 = {}

---@enum Binary.Kind
Binary.Kind = {
  None = 0,
  KBool = 1,
  KByte = 2,
  KInt16 = 3,
  KInt32 = 4,
  KInt64 = 5,
  KFloat = 6,
  KString = 7,
  KArray = 8,
  KNumber = 9,
}

---@class Binary.Parser
---@field Decode fun(bytes: Standard.Bytes|string): Binary.IValue?
Binary.Parser = {}

---@class Binary.String: Binary.IValue
---@field Value string
---@field New fun(): Binary.String?
---@overload fun(): Binary.String?
---@field New fun(value: string): Binary.String?
---@overload fun(value: string): Binary.String?
Binary.String = {}

---@class Binding.Client: Engine.ScriptComponent
Binding.Client = {}
-- in templates only: searchFolder string
-- in templates only: mainModule string

---@class Binding.Function: Standard.Object

---@class Binding.State: Standard.Object
---@field referenceCount integer read-only
---@field AddSearchFolder fun(self: Binding.State, folder: string)
---@field RunFile fun(self: Binding.State, path: string): any
---@field RunText fun(self: Binding.State, source: string, name?: string, argument?: any): any
---@field CollectGarbage fun(self: Binding.State)
Binding.State = {}

---@class Binding.Table: Standard.Object

---@enum Browser.Edge
Browser.Edge = {
  None = 0,
  Top = 1,
  Left = 2,
  Bottom = 3,
  Right = 4,
}

--- Appears with require "Browser.Message".
---@class Browser.Message: Standard.Object
---@field rawText string
---@field scheme string
---@field path string
---@field arguments Map<string, string>
---@field New fun(rawText: string): Browser.Message?
---@overload fun(rawText: string): Browser.Message?
Message = {}

---@class Browser.Result: Standard.Object
---@field code string
---@field data string
Browser.Result = {}

---@class Browser.View: Engine.Behaviour
---@field frame Engine.Rect saved
---@field backgroundColor Engine.Color saved
---@field backButtonEnabled boolean saved
---@field showsSpinner boolean saved
---@field zoomEnabled boolean saved
---@field immersive boolean saved
---@field userAgent string
---@field url string read-only
---@field isShown boolean read-only
---@field canGoBack boolean read-only
---@field canGoForward boolean read-only
---@field onPageStarted Engine.Events.Event_string? read-only
---@field onPageFinished Browser.View.PageEvent? read-only
---@field onPageError Browser.View.PageEvent? read-only
---@field onMessage Browser.View.MessageEvent? read-only
---@field onKeyCode Engine.Events.Event_int? read-only
---@field onOrientationChanged Engine.Events.Event_bool? read-only
---@field onTerminated Engine.Events.Event? read-only
---@field shouldClose (fun(): boolean)?
---@field Show fun(self: Browser.View, fade?: boolean, edge?: Browser.Edge, seconds?: number, then?: (fun()))
---@field Hide fun(self: Browser.View, fade?: boolean, edge?: Browser.Edge, seconds?: number, then?: (fun()))
---@field Load fun(self: Browser.View, url: string)
---@field LoadHtml fun(self: Browser.View, html: string, baseUrl?: string)
---@field Stop fun(self: Browser.View)
---@field Reload fun(self: Browser.View)
---@field GoBack fun(self: Browser.View)
---@field GoForward fun(self: Browser.View)
---@field RunScript fun(self: Browser.View, script: string, then?: (fun(result: Browser.Result)))
---@field ClearCache fun(self: Browser.View)
---@field SetHeader fun(self: Browser.View, name: string, value: string)
---@field AddMessageScheme fun(self: Browser.View, scheme: string)
---@field RemoveMessageScheme fun(self: Browser.View, scheme: string)
---@field TrustForPermissions fun(self: Browser.View, site: string)
---@field ShowHorizontalScrollBar fun(self: Browser.View, shown: boolean)
---@field ShowVerticalScrollBar fun(self: Browser.View, shown: boolean)
---@field SetAutoPlay fun(allowed: boolean)
---@field SetCookie fun(url: string, cookie: string, encode?: boolean)
---@field GetCookie fun(url: string, name: string, encode?: boolean): string
View = {}
Browser.View = View

---@class Browser.View.MessageEvent: Engine.Events.EventBase
---@field New fun(): Browser.View.MessageEvent?
---@overload fun(): Browser.View.MessageEvent?
Browser.View.MessageEvent = {}

---@class Browser.View.PageEvent: Engine.Events.EventBase
---@field New fun(): Browser.View.PageEvent?
---@overload fun(): Browser.View.PageEvent?
Browser.View.PageEvent = {}

---@class CMasterTool
---@field IsNull fun(object?: any): boolean
---@field StrToColor fun(text: string): Engine.Color
---@field LoadFile fun(path: string): string
---@field SaveFile fun(path: string, text: string)
CMasterTool = {}

--- Appears with require "CanvasData".
---@class CanvasData: Standard.Object
---@field type SortOrderType saved
---@field canvas Engine.Canvas? saved
---@field renderer Engine.Renderer? saved
---@field sortLayer integer saved
---@field New fun(): CanvasData?
---@overload fun(): CanvasData?
LuaBridge.CanvasData = {}

---@class CardVoiceMng: Standard.Object
---@field instance CardVoiceMng class-wide read-only
---@field UploadCallback function?
---@field DownloadCallback function?
---@field Init fun(self: CardVoiceMng, jsonparam: string)
---@field UploadVoice fun(self: CardVoiceMng, keyid: string)
---@field DownloadVoice fun(self: CardVoiceMng, key: string)
---@field New fun(): CardVoiceMng?
---@overload fun(): CardVoiceMng?
LuaBridge.CardVoiceMng = {}

---@class ChangeMaterial: Engine.ScriptComponent
---@field fBlur number saved
---@field img Engine.UI.Image? saved
ChangeMaterial = {}

---@class ClientData.ServerInfo: Standard.Object
---@field uri string?
---@field ip string?
---@field port integer
---@field usesdk boolean
---@field New fun(): ClientData.ServerInfo?
---@overload fun(): ClientData.ServerInfo?
ClientData.ServerInfo = {}

---@class ClientData.ServerListInfo: Standard.Object
---@field name string?
---@field serverpath string?
---@field socketinfo string?
---@field mj_proxy string?
---@field pk_proxy string?
---@field usesdk boolean
---@field New fun(): ClientData.ServerListInfo?
---@overload fun(): ClientData.ServerListInfo?
ClientData.ServerListInfo = {}

--- Appears with require "ComponentCache".
---@class ComponentCache: Engine.ScriptComponent
---@field group string? saved
---@field commonObjects Map<string, Engine.Object>?
---@field objectList List<ComponentCache.Object_Injection> saved
---@field transformList List<ComponentCache.Transform_Injection> saved
---@field rectTransformList List<ComponentCache.RectTransform_Injection> saved
---@field imageList List<ComponentCache.Image_Injection> saved
---@field inputFieldList List<ComponentCache.InputField_Injection> saved
---@field textList List<ComponentCache.Text_Injection> saved
---@field toggleList List<ComponentCache.Toggle_Injection> saved
---@field toggleEventList List<ComponentCache.ToggleEvent_Injection> saved
---@field buttonList List<ComponentCache.Button_Injection> saved
---@field sliderList List<ComponentCache.Slider_Injection> saved
---@field toggleGroupList List<ComponentCache.ToggleGroup_Injection> saved
---@field graphicList List<ComponentCache.Graphic_Injection> saved
---@field scrollRectList List<ComponentCache.ScrollRect_Injection> saved
---@field scrollbarList List<ComponentCache.Scrollbar_Injection> saved
---@field dropdownList List<ComponentCache.Dropdown_Injection> saved
---@field gridLayoutGroupList List<ComponentCache.GridLayoutGroup_Injection> saved
---@field rawImageList List<ComponentCache.RawImage_Injection> saved
---@field audioSourceList List<ComponentCache.SoundSource_Injection> saved
---@field tweenButtonScaleList List<ComponentCache.TweenButton_Injection> saved
---@field animationList List<ComponentCache.Animation_Injection> saved
---@field animatorList List<ComponentCache.Animator_Injection> saved
---@field spriteAtlasList List<ComponentCache.SpriteAtlas_Injection> saved
---@field spriteHolderList List<ComponentCache.SpriteHolder_Injection> saved
---@field uiStateSwitcherList List<ComponentCache.UIStateSwitcher_Injection> saved
---@field textWrapList List<ComponentCache.TextWrap_Injection> saved
---@field uiImageAnimList List<ComponentCache.UIImageAnimation_Injection> saved
---@field canvasList List<ComponentCache.Canvas_Injection> saved
---@field particleSystemList List<ComponentCache.ParticleSystem_Injection> saved
---@field particleSystemRendererList List<ComponentCache.ParticleSystemRenderer_Injection> saved
---@field cacheList List<ComponentCache.ComponentCache_Injection> saved
---@field SetCacheToLua fun(self: ComponentCache, viewTable: table)
---@field SetCommonObjectToLua fun(self: ComponentCache, viewTable: table)
---@field SetCommonObject fun(self: ComponentCache, name: string, object?: Engine.Object)
ComponentCache = {}

--- Appears with require "ComponentCache.Animation_Injection".
---@class ComponentCache.Animation_Injection: ComponentCache.Injection_Engine_ClipPlayer
---@field New fun(): ComponentCache.Animation_Injection?
---@overload fun(): ComponentCache.Animation_Injection?
ComponentCache.Animation_Injection = {}

--- Appears with require "ComponentCache.Animator_Injection".
---@class ComponentCache.Animator_Injection: ComponentCache.Injection_Engine_Animator
---@field New fun(): ComponentCache.Animator_Injection?
---@overload fun(): ComponentCache.Animator_Injection?
ComponentCache.Animator_Injection = {}

--- Appears with require "ComponentCache.Button_Injection".
---@class ComponentCache.Button_Injection: ComponentCache.Injection_Engine_UI_Button
---@field New fun(): ComponentCache.Button_Injection?
---@overload fun(): ComponentCache.Button_Injection?
ComponentCache.Button_Injection = {}

---@class ComponentCache.Canvas_Injection: ComponentCache.Injection_Engine_Canvas
---@field New fun(): ComponentCache.Canvas_Injection?
---@overload fun(): ComponentCache.Canvas_Injection?

--- Appears with require "ComponentCache.ComponentCache_Injection".
---@class ComponentCache.ComponentCache_Injection: ComponentCache.Injection_ComponentCache
---@field New fun(): ComponentCache.ComponentCache_Injection?
---@overload fun(): ComponentCache.ComponentCache_Injection?
ComponentCache.ComponentCache_Injection = {}

--- Appears with require "ComponentCache.Dropdown_Injection".
---@class ComponentCache.Dropdown_Injection: ComponentCache.Injection_Engine_UI_Dropdown
---@field New fun(): ComponentCache.Dropdown_Injection?
---@overload fun(): ComponentCache.Dropdown_Injection?
ComponentCache.Dropdown_Injection = {}

--- Appears with require "ComponentCache.Graphic_Injection".
---@class ComponentCache.Graphic_Injection: ComponentCache.Injection_Engine_UI_Graphic
---@field New fun(): ComponentCache.Graphic_Injection?
---@overload fun(): ComponentCache.Graphic_Injection?
ComponentCache.Graphic_Injection = {}

--- Appears with require "ComponentCache.GridLayoutGroup_Injection".
---@class ComponentCache.GridLayoutGroup_Injection: ComponentCache.Injection_Engine_UI_GridLayoutGroup
---@field New fun(): ComponentCache.GridLayoutGroup_Injection?
---@overload fun(): ComponentCache.GridLayoutGroup_Injection?
ComponentCache.GridLayoutGroup_Injection = {}

--- Appears with require "ComponentCache.Image_Injection".
---@class ComponentCache.Image_Injection: ComponentCache.Injection_Engine_UI_Image
---@field New fun(): ComponentCache.Image_Injection?
---@overload fun(): ComponentCache.Image_Injection?
ComponentCache.Image_Injection = {}

---@class ComponentCache.Injection_ComponentCache: Standard.Object
---@field name string saved
---@field value ComponentCache? saved
ComponentCache.Injection_ComponentCache = {}

---@class ComponentCache.Injection_Engine_Animator: Standard.Object
---@field name string saved
---@field value Engine.Animator? saved
ComponentCache.Injection_Engine_Animator = {}

---@class ComponentCache.Injection_Engine_Canvas: Standard.Object
---@field name string saved
---@field value Engine.Canvas? saved

---@class ComponentCache.Injection_Engine_ClipPlayer: Standard.Object
---@field name string saved
---@field value Engine.ClipPlayer? saved
ComponentCache.Injection_Engine_ClipPlayer = {}

---@class ComponentCache.Injection_Engine_ParticleSystem: Standard.Object
---@field name string saved
---@field value Engine.ParticleSystem? saved

---@class ComponentCache.Injection_Engine_ParticleSystemRenderer: Standard.Object
---@field name string saved
---@field value Engine.ParticleSystemRenderer? saved

---@class ComponentCache.Injection_Engine_RectTransform: Standard.Object
---@field name string saved
---@field value Engine.RectTransform? saved
ComponentCache.Injection_Engine_RectTransform = {}

---@class ComponentCache.Injection_Engine_SceneObject: Standard.Object
---@field name string saved
---@field value Engine.SceneObject? saved
ComponentCache.Injection_Engine_SceneObject = {}

---@class ComponentCache.Injection_Engine_SoundSource: Standard.Object
---@field name string saved
---@field value Engine.SoundSource? saved
ComponentCache.Injection_Engine_SoundSource = {}

---@class ComponentCache.Injection_Engine_Transform: Standard.Object
---@field name string saved
---@field value Engine.Transform? saved
ComponentCache.Injection_Engine_Transform = {}

---@class ComponentCache.Injection_Engine_UI_Button: Standard.Object
---@field name string saved
---@field value Engine.UI.Button? saved
ComponentCache.Injection_Engine_UI_Button = {}

---@class ComponentCache.Injection_Engine_UI_Dropdown: Standard.Object
---@field name string saved
---@field value Engine.UI.Dropdown? saved
ComponentCache.Injection_Engine_UI_Dropdown = {}

---@class ComponentCache.Injection_Engine_UI_Graphic: Standard.Object
---@field name string saved
---@field value Engine.UI.Graphic? saved
ComponentCache.Injection_Engine_UI_Graphic = {}

---@class ComponentCache.Injection_Engine_UI_GridLayoutGroup: Standard.Object
---@field name string saved
---@field value Engine.UI.GridLayoutGroup? saved
ComponentCache.Injection_Engine_UI_GridLayoutGroup = {}

---@class ComponentCache.Injection_Engine_UI_Image: Standard.Object
---@field name string saved
---@field value Engine.UI.Image? saved
ComponentCache.Injection_Engine_UI_Image = {}

---@class ComponentCache.Injection_Engine_UI_InputField: Standard.Object
---@field name string saved
---@field value Engine.UI.InputField? saved
ComponentCache.Injection_Engine_UI_InputField = {}

---@class ComponentCache.Injection_Engine_UI_RawImage: Standard.Object
---@field name string saved
---@field value Engine.UI.RawImage? saved
ComponentCache.Injection_Engine_UI_RawImage = {}

---@class ComponentCache.Injection_Engine_UI_ScrollView: Standard.Object
---@field name string saved
---@field value Engine.UI.ScrollView? saved
ComponentCache.Injection_Engine_UI_ScrollView = {}

---@class ComponentCache.Injection_Engine_UI_Scrollbar: Standard.Object
---@field name string saved
---@field value Engine.UI.Scrollbar? saved
ComponentCache.Injection_Engine_UI_Scrollbar = {}

---@class ComponentCache.Injection_Engine_UI_Slider: Standard.Object
---@field name string saved
---@field value Engine.UI.Slider? saved
ComponentCache.Injection_Engine_UI_Slider = {}

---@class ComponentCache.Injection_Engine_UI_Text: Standard.Object
---@field name string saved
---@field value Engine.UI.Text? saved
ComponentCache.Injection_Engine_UI_Text = {}

---@class ComponentCache.Injection_Engine_UI_Toggle: Standard.Object
---@field name string saved
---@field value Engine.UI.Toggle? saved
ComponentCache.Injection_Engine_UI_Toggle = {}

---@class ComponentCache.Injection_Engine_UI_ToggleGroup: Standard.Object
---@field name string saved
---@field value Engine.UI.ToggleGroup? saved
ComponentCache.Injection_Engine_UI_ToggleGroup = {}

---@class ComponentCache.Injection_Engine_UI_Toggle_ChangeEvent: Standard.Object
---@field name string saved
---@field value Engine.UI.Toggle.ChangeEvent? saved
ComponentCache.Injection_Engine_UI_Toggle_ChangeEvent = {}

---@class ComponentCache.Injection_SpriteAtlas: Standard.Object
---@field name string saved
---@field value SpriteAtlas? saved
ComponentCache.Injection_SpriteAtlas = {}

---@class ComponentCache.Injection_SpriteHolder: Standard.Object
---@field name string saved
---@field value SpriteHolder? saved
ComponentCache.Injection_SpriteHolder = {}

---@class ComponentCache.Injection_TextWrap: Standard.Object
---@field name string saved
---@field value TextWrap? saved
ComponentCache.Injection_TextWrap = {}

---@class ComponentCache.Injection_TweenButton: Standard.Object
---@field name string saved
---@field value TweenButton? saved

---@class ComponentCache.Injection_UIImageAnimation: Standard.Object
---@field name string saved
---@field value UIImageAnimation? saved
ComponentCache.Injection_UIImageAnimation = {}

---@class ComponentCache.Injection_UIStateSwitcher: Standard.Object
---@field name string saved
---@field value UIStateSwitcher? saved
ComponentCache.Injection_UIStateSwitcher = {}

--- Appears with require "ComponentCache.InputField_Injection".
---@class ComponentCache.InputField_Injection: ComponentCache.Injection_Engine_UI_InputField
---@field New fun(): ComponentCache.InputField_Injection?
---@overload fun(): ComponentCache.InputField_Injection?
ComponentCache.InputField_Injection = {}

--- Appears with require "ComponentCache.Object_Injection".
---@class ComponentCache.Object_Injection: ComponentCache.Injection_Engine_SceneObject
---@field New fun(): ComponentCache.Object_Injection?
---@overload fun(): ComponentCache.Object_Injection?
ComponentCache.Object_Injection = {}

---@class ComponentCache.ParticleSystemRenderer_Injection: ComponentCache.Injection_Engine_ParticleSystemRenderer
---@field New fun(): ComponentCache.ParticleSystemRenderer_Injection?
---@overload fun(): ComponentCache.ParticleSystemRenderer_Injection?

---@class ComponentCache.ParticleSystem_Injection: ComponentCache.Injection_Engine_ParticleSystem
---@field New fun(): ComponentCache.ParticleSystem_Injection?
---@overload fun(): ComponentCache.ParticleSystem_Injection?

--- Appears with require "ComponentCache.RawImage_Injection".
---@class ComponentCache.RawImage_Injection: ComponentCache.Injection_Engine_UI_RawImage
---@field New fun(): ComponentCache.RawImage_Injection?
---@overload fun(): ComponentCache.RawImage_Injection?
ComponentCache.RawImage_Injection = {}

--- Appears with require "ComponentCache.RectTransform_Injection".
---@class ComponentCache.RectTransform_Injection: ComponentCache.Injection_Engine_RectTransform
---@field New fun(): ComponentCache.RectTransform_Injection?
---@overload fun(): ComponentCache.RectTransform_Injection?
ComponentCache.RectTransform_Injection = {}

--- Appears with require "ComponentCache.ScrollRect_Injection".
---@class ComponentCache.ScrollRect_Injection: ComponentCache.Injection_Engine_UI_ScrollView
---@field New fun(): ComponentCache.ScrollRect_Injection?
---@overload fun(): ComponentCache.ScrollRect_Injection?
ComponentCache.ScrollRect_Injection = {}

--- Appears with require "ComponentCache.Scrollbar_Injection".
---@class ComponentCache.Scrollbar_Injection: ComponentCache.Injection_Engine_UI_Scrollbar
---@field New fun(): ComponentCache.Scrollbar_Injection?
---@overload fun(): ComponentCache.Scrollbar_Injection?
ComponentCache.Scrollbar_Injection = {}

--- Appears with require "ComponentCache.Slider_Injection".
---@class ComponentCache.Slider_Injection: ComponentCache.Injection_Engine_UI_Slider
---@field New fun(): ComponentCache.Slider_Injection?
---@overload fun(): ComponentCache.Slider_Injection?
ComponentCache.Slider_Injection = {}

--- Appears with require "ComponentCache.SoundSource_Injection".
---@class ComponentCache.SoundSource_Injection: ComponentCache.Injection_Engine_SoundSource
---@field New fun(): ComponentCache.SoundSource_Injection?
---@overload fun(): ComponentCache.SoundSource_Injection?
ComponentCache.SoundSource_Injection = {}

--- Appears with require "ComponentCache.SpriteAtlas_Injection".
---@class ComponentCache.SpriteAtlas_Injection: ComponentCache.Injection_SpriteAtlas
---@field New fun(): ComponentCache.SpriteAtlas_Injection?
---@overload fun(): ComponentCache.SpriteAtlas_Injection?
ComponentCache.SpriteAtlas_Injection = {}

--- Appears with require "ComponentCache.SpriteHolder_Injection".
---@class ComponentCache.SpriteHolder_Injection: ComponentCache.Injection_SpriteHolder
---@field New fun(): ComponentCache.SpriteHolder_Injection?
---@overload fun(): ComponentCache.SpriteHolder_Injection?
ComponentCache.SpriteHolder_Injection = {}

--- Appears with require "ComponentCache.TextWrap_Injection".
---@class ComponentCache.TextWrap_Injection: ComponentCache.Injection_TextWrap
---@field New fun(): ComponentCache.TextWrap_Injection?
---@overload fun(): ComponentCache.TextWrap_Injection?
ComponentCache.TextWrap_Injection = {}

--- Appears with require "ComponentCache.Text_Injection".
---@class ComponentCache.Text_Injection: ComponentCache.Injection_Engine_UI_Text
---@field New fun(): ComponentCache.Text_Injection?
---@overload fun(): ComponentCache.Text_Injection?
ComponentCache.Text_Injection = {}

--- Appears with require "ComponentCache.ToggleEvent_Injection".
---@class ComponentCache.ToggleEvent_Injection: ComponentCache.Injection_Engine_UI_Toggle_ChangeEvent
---@field New fun(): ComponentCache.ToggleEvent_Injection?
---@overload fun(): ComponentCache.ToggleEvent_Injection?
ComponentCache.ToggleEvent_Injection = {}

--- Appears with require "ComponentCache.ToggleGroup_Injection".
---@class ComponentCache.ToggleGroup_Injection: ComponentCache.Injection_Engine_UI_ToggleGroup
---@field New fun(): ComponentCache.ToggleGroup_Injection?
---@overload fun(): ComponentCache.ToggleGroup_Injection?
ComponentCache.ToggleGroup_Injection = {}

--- Appears with require "ComponentCache.Toggle_Injection".
---@class ComponentCache.Toggle_Injection: ComponentCache.Injection_Engine_UI_Toggle
---@field New fun(): ComponentCache.Toggle_Injection?
---@overload fun(): ComponentCache.Toggle_Injection?
ComponentCache.Toggle_Injection = {}

--- Appears with require "ComponentCache.Transform_Injection".
---@class ComponentCache.Transform_Injection: ComponentCache.Injection_Engine_Transform
---@field New fun(): ComponentCache.Transform_Injection?
---@overload fun(): ComponentCache.Transform_Injection?
ComponentCache.Transform_Injection = {}

---@class ComponentCache.TweenButton_Injection: ComponentCache.Injection_TweenButton
---@field New fun(): ComponentCache.TweenButton_Injection?
---@overload fun(): ComponentCache.TweenButton_Injection?

--- Appears with require "ComponentCache.UIImageAnimation_Injection".
---@class ComponentCache.UIImageAnimation_Injection: ComponentCache.Injection_UIImageAnimation
---@field New fun(): ComponentCache.UIImageAnimation_Injection?
---@overload fun(): ComponentCache.UIImageAnimation_Injection?
ComponentCache.UIImageAnimation_Injection = {}

--- Appears with require "ComponentCache.UIStateSwitcher_Injection".
---@class ComponentCache.UIStateSwitcher_Injection: ComponentCache.Injection_UIStateSwitcher
---@field New fun(): ComponentCache.UIStateSwitcher_Injection?
---@overload fun(): ComponentCache.UIStateSwitcher_Injection?
ComponentCache.UIStateSwitcher_Injection = {}

---@class ComponentUtil
---@field GetClassType fun(className: string): table?
---@field GetComponent fun(object?: Engine.SceneObject, kind?: table|string): Engine.Component?
---@field AddComponent fun(object: Engine.SceneObject, kind?: table|string): Engine.Component?
---@field GetComponents fun(object?: Engine.SceneObject, kind?: table|string): List<Engine.Component>?
---@field GetComponentsInChildren fun(object?: Engine.SceneObject, kind?: table|string): List<Engine.Component>?
---@field GetComponentInChildren fun(object?: Engine.SceneObject, kind?: table|string): Engine.Component?
---@field GetComponentWithPath fun(object: Engine.SceneObject, path: string, kind?: table|string): Engine.Component?
---@field GetComponentWithSimple fun(object: Engine.SceneObject, name?: string, kind?: table|string): Engine.Component?
---@field Find fun(object: Engine.SceneObject, path: string): Engine.SceneObject?
---@field Refer fun(root: Engine.SceneObject, name?: string): Engine.SceneObject?
---@field InstantiateLocal fun(original: Engine.SceneObject, parent?: Engine.SceneObject, position?: Engine.Vector3): Engine.SceneObject
---@field InstantiateLocal fun(original: Engine.SceneObject, position: Engine.Vector3): Engine.SceneObject?
---@field InstantiateGlobal fun(original: Engine.SceneObject, parent?: Engine.SceneObject): Engine.SceneObject
---@field SetParent fun(child: Engine.SceneObject, parent: Engine.SceneObject)
---@field SetLayer fun(transform: Engine.Transform, layer: integer, includeChildren: boolean)
---@field SafeSetActive fun(object: Engine.SceneObject, active: boolean)
---@field GetAllChild fun(object: Engine.SceneObject): List<Engine.Transform>
---@field GetAllChildAndCallback fun(parent: Engine.SceneObject, callback: function)
LuaBridge.ComponentUtil = {}

---@class Const
---@field Version string? class-wide
---@field AppStroeVersion boolean class-wide
---@field Serverstats boolean class-wide
---@field IdentifierForVendor string? class-wide
---@field IpAddress string? class-wide
---@field Port integer class-wide
---@field roomId integer class-wide
---@field roomnumber integer class-wide
---@field gameType integer class-wide
---@field playercount integer class-wide
---@field Username string? class-wide
---@field Access_Token string? class-wide
---@field WXAppID string? class-wide
---@field GVoiceAppID string? class-wide
---@field GVoiceAppKey string? class-wide
---@field ShowMicInFastRoom boolean class-wide
---@field IsHomeAdShowed boolean class-wide
---@field HasClubID string? class-wide
---@field IsShowTileWall boolean class-wide
---@field IsShowCCHTileWall boolean class-wide
---@field IsNewShowTileWall boolean class-wide
---@field IsNewShowCCHTileWall boolean class-wide
---@field IsChiPengGangDirection boolean class-wide
---@field IsTingTip boolean class-wide
---@field IsChaPaiAnimation boolean class-wide
---@field IsWuHuaFangYan boolean class-wide
---@field IsInTeaHousePanel boolean class-wide
---@field IsDiuDaoJuShow boolean class-wide
---@field IsNewCard boolean class-wide
---@field TileColor integer class-wide
---@field IsCompletePackage boolean class-wide
---@field AutoPlay boolean class-wide
---@field IsDebug boolean class-wide
---@field Server_INFO_List_URL string? class-wide
---@field serverListInfoList List<ClientData.ServerListInfo>? class-wide
---@field currentServerListInfo ClientData.ServerListInfo? class-wide
---@field IsTest boolean class-wide
---@field bUseTaiji boolean class-wide
---@field p_SERVER_INFO_PATH List<string> class-wide
---@field LoginSocketPort integer class-wide
---@field ApiServerinfo ClientData.ServerInfo? class-wide
---@field LuagueServerinfo ClientData.ServerInfo? class-wide
---@field GameServerinfo ClientData.ServerInfo? class-wide
---@field WebApiDomain string? class-wide
---@field WebApiReviewLogDomain string? class-wide
---@field LoginSocketDomain string? class-wide
---@field WebApiClientId string? class-wide
---@field WebApiAppKey string? class-wide
---@field WebFullPath string? class-wide
---@field ProxyDomain string? class-wide
---@field mConfig string? class-wide
---@field ClientIpCarriers string? class-wide
---@field WechatShareUrl string? class-wide
---@field WechatJoinRoomUrl string? class-wide
---@field TileMapping Map<string, Engine.SceneObject> class-wide
---@field TileNameCodeMapping Map<string, string> class-wide
---@field TileCodeNameMapping Map<string, string> class-wide
---@field ScreenScale number class-wide
---@field TileCountOfModel integer class-wide
---@field NET_MAX_PACKAGE integer class-wide
---@field Ip138Token string? class-wide
---@field ShareMomentsCallback (fun())? class-wide
---@field ShareMomentsCallbackByMatch (fun())? class-wide
---@field IsAutoJoinRoom boolean class-wide
---@field LoginType integer class-wide
---@field TeaHouseJoinOperation boolean class-wide
---@field persistentDataPath string? class-wide
---@field dataPath string? class-wide
---@field AppType integer class-wide
---@field HandCardPath string class-wide read-only
---@field SERVER_INFO_PATH string? class-wide read-only
---@field SERVER_INFO_PATH_NEXT string? class-wide read-only
---@field ClientIp string? class-wide
---@field UrlQuestAddVersin integer class-wide read-only
---@field SetServerInfo fun(position: integer, address?: string)
---@field GetServerCount fun(): integer
---@field GetWebApiHost fun(): string
---@field SetClientIpIntener fun(address?: string)
Const = {}

---@class Crd: Standard.Object
---@field row integer
---@field col integer
---@field posX number
---@field posY number
---@field Enable boolean
---@field totalCost integer
---@field curCost integer
---@field nextCost integer
---@field Connection Crd?
---@field GetNeighbors fun(self: Crd): List<Crd>
---@field GetEnables fun(self: Crd): List<Crd>
---@field GetDistance fun(self: Crd, tarcrd: Crd): integer
---@field New fun(row: integer, col: integer, pos: Engine.Vector2): Crd?
---@overload fun(row: integer, col: integer, pos: Engine.Vector2): Crd?
Crd = {}

---@class CreatCard: Engine.ScriptComponent
---@field t Engine.Texture? saved
---@field t2 Engine.Texture? saved
---@field sizeX integer saved
---@field sizeY integer saved
---@field radius number saved
---@field height number saved
---@field m_Material Engine.Material?
---@field m_MaxX number
---@field m_MaxZ number
---@field m_MouseStartMove boolean
---@field m_InitMousePos Engine.Vector3
---@field m_End boolean
---@field maxpos number saved
---@field indensity number saved
---@field isinit boolean
---@field isautojump boolean saved
---@field fanpai_fangxiang integer saved
---@field Init fun(self: CreatCard)
---@field Begin fun(self: CreatCard, picture: Engine.Sprite, finish?: function, autoJump: boolean)
---@field Begin fun(self: CreatCard, picture?: Engine.Texture, finish?: function, autoJump: boolean)
---@field InitValue fun(self: CreatCard)
---@field isReachMax fun(self: CreatCard): boolean
---@field Jump fun(self: CreatCard)
---@field FanPai fun(self: CreatCard)
---@field CheckFanpai fun(self: CreatCard, fangxiang: Fanpai_Fangxiang): boolean
CreatCard = {}

---@class CustomAssetHolder.AssetData: Engine.DataAsset
---@field useAssetName boolean saved
---@field assetList List<CustomAssetHolder.HolderData> saved
---@field GetAssetByKey fun(self: CustomAssetHolder.AssetData, key: string): CustomAssetHolder.HolderData?

---@class CustomAssetHolder.HolderData: Standard.Object
---@field key string saved
---@field asset Engine.Object? saved

---@class CustomerUtil
---@field platform string? class-wide read-only
---@field deviceModel string class-wide read-only
---@field deviceName string class-wide read-only
---@field batteryLevel number class-wide read-only
---@field batteryStatus Engine.BatteryStatus class-wide read-only
---@field customEventCallback function? class-wide
---@field emojiEventCallback function? class-wide
---@field logCallback function? class-wide
---@field CustomEventCallback fun(eventName?: string, eventData?: string)
---@field EmojiEventInvoke fun(eventName: string, eventData?: any): any
---@field RegisterLogCallback fun()
---@field UnRegisterLogCallback fun()
---@field HandleLog fun(message: string, stackTrace: string, type: Engine.LogType)
---@field FileLog fun(message: string)
---@field ReloadCurScene fun()
---@field UnloadUnusedAssets fun()
---@field ScreenShot fun(path: string)
---@field CaptureCamera fun(path: string, camera?: Engine.Camera, x: number, y: number, width: number, height: number): boolean
---@field ScreenShotScale fun(path: string, quality: integer): boolean
---@field ScaleTexture fun(source: Engine.Texture2D, width: integer, height: integer): Engine.Texture2D?
---@field MirrorCamera fun(camera: Engine.Camera, scale: Engine.Vector3)
---@field GetTexture2dSize fun(texture: Engine.Texture): Engine.Vector2
---@field GetTextureFormat fun(format: Engine.TextureFormat): Engine.TextureFormat
---@field GetRenderTextureFormat fun(format: Engine.RenderTextureFormat): Engine.RenderTextureFormat
---@field CreateSpriteFromTexture fun(texture: Engine.Texture2D, width: integer, height: integer): Engine.Sprite?
---@field AttachTexture2Image fun(image: Engine.UI.Image, texture: Engine.Texture2D)
---@field SetPos fun(object: Engine.SceneObject, x: number, y: number, z: number)
---@field SetLocalPos fun(object: Engine.SceneObject, x: number, y: number, z: number)
---@field SetScale fun(object: Engine.SceneObject, x: number, y: number, z: number)
---@field SetAlpha fun(image: Engine.UI.Image, alpha: number)
---@field Instantiate fun(original: Engine.SceneObject, parent?: Engine.Transform): Engine.SceneObject?
---@field Instantiate fun(original: Engine.SceneObject, parent: Engine.SceneObject): Engine.SceneObject?
---@field WaitOneFrameThenCall fun(component?: Engine.ScriptComponent, callback?: (fun()))
---@field SetAlphaYoyo fun(image: Engine.UI.Image, alpha: number, seconds: number): Tweening.Sequence
---@field FadeAlpha fun(target: Engine.UI.Graphic, alpha: number, duration: number): Tweening.Tween
---@field ToGeterSeterFloat fun(get?: (fun(): number), set?: (fun(value: number)), end: number, duration: number): Tweening.Tween
---@field ConvertVector2 fun(x: number, y: number): Engine.Vector2
---@field ConvertVector3 fun(x: number, y: number, z: number): Engine.Vector3
---@field ConvertRectOffset fun(left: integer, right: integer, top: integer, bottom: integer): Engine.RectOffset?
---@field GenerateEmptyStringStringDic fun(): Map<string, string>
---@field ConverToTargetRectChildPos fun(camera?: Engine.Camera, source: Engine.RectTransform, target: Engine.RectTransform): Engine.Vector2
---@field VersionCompare fun(source: string, target: string): boolean
---@field GetAuthorization fun(method?: string, contentMD5?: string, contentType?: string, utcGMT?: string, canonicalizedOSSHeaders?: string, canonicalizedResource?: string, accessKeySecret: string, accessKeyId: string): string
---@field ToHMACSHA1_Base64 fun(key: string, text: string): string
---@field GetFileMD5 fun(path: string): string
---@field GetBytesMD5 fun(bytes: Standard.Bytes|string): string
---@field GetUtcGMT fun(): string
LuaBridge.CustomerUtil = {}

---@class Delay: Engine.ScriptComponent
---@field Time number saved
---@field action (fun())?
Delay = {}

---@class DownloadPanel: Standard.Object
---@field UpdateWnd Engine.SceneObject?
---@field img_fill Engine.UI.Image?
---@field txt_downNum Engine.UI.Text?
---@field txt_info Engine.UI.Text?
---@field Init fun(self: DownloadPanel)
---@field SetProgress fun(self: DownloadPanel, cur: integer, all: integer)

--- Appears with require "DynamicTemplate".
---@class DynamicTemplate: Engine.ScriptComponent
---@field assetBundlePath string saved
---@field templateName string saved
---@field delayLoadTime number saved
---@field asyncLoad boolean saved
---@field awakeLoad boolean saved
---@field onLoaded (fun(instance: Engine.SceneObject))?
---@field targetObject Engine.SceneObject? saved
DynamicTemplate = {}

---@class EditModeChangeObj: Engine.ScriptComponent

---@class EmojiElement: Standard.Object
---@field unicode string
---@field isEmoji boolean
---@field originalText string

---@class EmojiInfo: Standard.Object
---@field x number
---@field y number
---@field size number
---@field len integer

---@class EmojiLabel.Label: Engine.UI.Text
EmojiLabel.Label = {}

--- Appears with require "EmojiText".
---@class EmojiText: Engine.UI.Text
EmojiText = {}

---@class EmojiUtil
---@field emojiTextConfigPath string class-wide
---@field emojiMaterialPath string class-wide
---@field replaceStr string class-wide
---@field emojiMaterial Engine.Material? class-wide
---@field EmojiIndex Map<string, EmojiInfo> class-wide read-only
---@field EmojiMaterial Engine.Material? class-wide read-only
---@field isEmojiCharacter fun(codePoint: integer): boolean
---@field getEmojiList fun(text: string, placed?: any): List<EmojiElement>, string
---@field toUnicode fun(text: string): string
---@field CopyTextValueToEmojiText fun(source: Engine.UI.Text, target: EmojiText)
---@field ReplaceComponentText fun(text?: Engine.UI.Text, unused?: any): EmojiText?
---@field containsEmoji fun(text?: string): boolean
---@field getLength fun(text?: string): integer
LuaBridge.EmojiUtil = {}

---@class Engine.AdEvent: Standard.Object
---@field placement string
---@field info string
---@field errorCode string
---@field errorMessage string
---@field New fun(placement: string): Engine.AdEvent?
---@overload fun(placement: string): Engine.AdEvent?
Engine.AdEvent = {}

--- Appears with require "Engine.AnimationClip".
---@class Engine.AnimationClip: Engine.Asset
---@field wrapMode Engine.ClipWrap saved
---@field length number read-only
---@field SetCurve fun(self: Engine.AnimationClip, path: string, component: table|string, field: string, curve: Engine.AnimationCurve)
---@field Sample fun(self: Engine.AnimationClip, root: Engine.SceneObject, time: number, weight?: number)
---@field New fun(): Engine.AnimationClip?
---@overload fun(): Engine.AnimationClip?
Engine.AnimationClip = {}
-- in templates only: tracks List<Engine.ClipTrack>

---@class Engine.AnimationCurve: Standard.Object
---@field keys List<Engine.CurveKey> saved
---@field length integer read-only
---@field duration number read-only
---@field Linear fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.AnimationCurve?
---@field EaseInOut fun(startTime: number, startValue: number, endTime: number, endValue: number): Engine.AnimationCurve?
---@field AddKey fun(self: Engine.AnimationCurve, key: Engine.CurveKey): integer
---@field AddKey fun(self: Engine.AnimationCurve, time: number, value: number): integer
---@field RemoveKey fun(self: Engine.AnimationCurve, index: integer)
---@field Evaluate fun(self: Engine.AnimationCurve, time: number): number
---@field New fun(): Engine.AnimationCurve?
---@overload fun(): Engine.AnimationCurve?
---@field New fun(keys: List<Engine.CurveKey>|(Engine.CurveKey)[]): Engine.AnimationCurve?
---@overload fun(keys: List<Engine.CurveKey>|(Engine.CurveKey)[]): Engine.AnimationCurve?
Engine.AnimationCurve = {}

--- Appears with require "Engine.Animator".
---@class Engine.Animator: Engine.Behaviour
---@field graph Engine.AnimatorGraph? saved
---@field speed number saved
---@field stateName string read-only
---@field stateProgress number read-only
---@field isFading boolean read-only
---@field NameHash fun(name: string): integer
---@field Play fun(self: Engine.Animator, state: integer, progress?: number)
---@field Play fun(self: Engine.Animator, state: string, progress?: number)
---@field CrossFade fun(self: Engine.Animator, state: integer, seconds: number)
---@field CrossFade fun(self: Engine.Animator, state: string, seconds: number)
---@field GetFloat fun(self: Engine.Animator, key: integer): number
---@field GetFloat fun(self: Engine.Animator, key: string): number
---@field SetFloat fun(self: Engine.Animator, key: integer, value: number)
---@field SetFloat fun(self: Engine.Animator, key: string, value: number)
---@field GetInteger fun(self: Engine.Animator, key: integer): integer
---@field GetInteger fun(self: Engine.Animator, key: string): integer
---@field SetInteger fun(self: Engine.Animator, key: integer, value: integer)
---@field SetInteger fun(self: Engine.Animator, key: string, value: integer)
---@field GetBool fun(self: Engine.Animator, key: integer): boolean
---@field GetBool fun(self: Engine.Animator, key: string): boolean
---@field SetBool fun(self: Engine.Animator, key: integer, value: boolean)
---@field SetBool fun(self: Engine.Animator, key: string, value: boolean)
---@field SetTrigger fun(self: Engine.Animator, trigger: integer)
---@field SetTrigger fun(self: Engine.Animator, trigger: string)
---@field ResetTrigger fun(self: Engine.Animator, trigger: integer)
---@field ResetTrigger fun(self: Engine.Animator, trigger: string)
Engine.Animator = {}

---@class Engine.AnimatorCondition: Standard.Object
-- in templates only: parameter string
-- in templates only: test Engine.AnimatorCondition.Test
-- in templates only: value number

---@enum Engine.AnimatorCondition.Test
local _ = {
  Differs = 0,
  Equals = 1,
  Above = 2,
  Below = 3,
}

---@class Engine.AnimatorGraph: Engine.Asset
Engine.AnimatorGraph = {}
-- in templates only: parameters List<Engine.AnimatorParameter>
-- in templates only: states List<Engine.AnimatorState>
-- in templates only: transitions List<Engine.AnimatorTransition>

---@class Engine.AnimatorParameter: Standard.Object
-- in templates only: name string
-- in templates only: value number
-- in templates only: isTrigger boolean

---@class Engine.AnimatorState: Standard.Object
-- in templates only: name string
-- in templates only: clip Engine.AnimationClip
-- in templates only: speed number

---@class Engine.AnimatorTransition: Standard.Object
-- in templates only: from string
-- in templates only: to string
-- in templates only: conditions List<Engine.AnimatorCondition>
-- in templates only: exitProgress number
-- in templates only: duration number

---@class Engine.Application
---@field dataPath string class-wide read-only
---@field packagedDataPath string class-wide read-only
---@field persistentDataPath string class-wide read-only
---@field platform string class-wide read-only
---@field hasFocus boolean class-wide read-only
---@field sceneName string class-wide read-only
---@field onLog Engine.Events.EventBase class-wide read-only
---@field onLowMemory Engine.Events.Event class-wide read-only
---@field RequestAdvertisingId fun(answer?: (fun(id: string, trackingEnabled: boolean, error: string)))
---@field Setting fun(key: string): string?
---@field ReloadScene fun()
---@field Quit fun(exitStatus?: integer)
Engine.Application = {}

---@class Engine.Asset: Engine.Object
Engine.Asset = {}

---@class Engine.AssetBundle: Engine.Object
---@field LoadFromFile fun(path: string, crc?: integer): Engine.AssetBundle?
---@field LoadFromMemory fun(bytes: Standard.Bytes|string, crc?: integer): Engine.AssetBundle?
---@field LoadFromFileAsync fun(path: string, crc?: integer): Engine.AssetBundleLoad?
---@field LoadFromMemoryAsync fun(bytes: Standard.Bytes|string, crc?: integer): Engine.AssetBundleLoad?
---@field LoadAsset fun(self: Engine.AssetBundle, name: string, type?: table|string): Engine.Object?
---@field LoadAllAssets fun(self: Engine.AssetBundle, type?: table|string): List<Engine.Object>
---@field LoadAssetAsync fun(self: Engine.AssetBundle, name: string, type?: table|string): Engine.AssetLoad?
---@field Contains fun(self: Engine.AssetBundle, name: string): boolean
---@field AssetPaths fun(self: Engine.AssetBundle): List<string>
---@field Unload fun(self: Engine.AssetBundle, withLoadedAssets: boolean)
Engine.AssetBundle = {}

---@class Engine.AssetBundleLoad: Engine.AsyncOperation
---@field bundle Engine.AssetBundle? read-only
Engine.AssetBundleLoad = {}

---@class Engine.AssetLoad: Engine.AsyncOperation
---@field asset Engine.Object? read-only
Engine.AssetLoad = {}

--- Appears with require "Engine.AsyncOperation".
---@class Engine.AsyncOperation: Engine.Resumable
---@field isDone boolean read-only
---@field progress number read-only
---@field WhenDone fun(self: Engine.AsyncOperation, callback?: (fun(operation: Engine.AsyncOperation)))
Engine.AsyncOperation = {}

---@enum Engine.BatteryStatus
Engine.BatteryStatus = {
  Unknown = 0,
  Charging = 1,
  Discharging = 2,
  NotCharging = 3,
  Full = 4,
}

---@class Engine.Behaviour: Engine.Component
---@field enabled boolean saved
---@field isLive boolean read-only
Engine.Behaviour = {}

--- Appears with require "Engine.BoxCollider".
---@class Engine.BoxCollider: Engine.Collider
---@field center Engine.Vector3 saved
---@field size Engine.Vector3 saved
Engine.BoxCollider = {}

---@class Engine.BundleManifest: Engine.Asset
---@field AllBundles fun(self: Engine.BundleManifest): List<string>
---@field AllDependencies fun(self: Engine.BundleManifest, bundle: string): List<string>
Engine.BundleManifest = {}
-- in templates only: dependencies Map<string, List<string>>

---@class Engine.Camera: Engine.Behaviour
---@field main Engine.Camera? class-wide read-only
---@field all List<Engine.Camera> class-wide read-only
---@field onBeforeDraw Engine.Events.EventBase class-wide read-only
---@field onAfterDraw Engine.Events.EventBase class-wide read-only
---@field isMain boolean saved
---@field orthographic boolean saved
---@field orthographicSize number saved
---@field fieldOfView number saved
---@field nearPlane number saved
---@field farPlane number saved
---@field depth number saved
---@field clearFlags Engine.CameraClearFlags saved
---@field backgroundColor Engine.Color saved
---@field cullingMask integer saved
---@field rect Engine.Rect saved
---@field targetTexture Engine.RenderTexture? saved
---@field aspect number read-only
---@field projection List<number>
---@field ResetProjection fun(self: Engine.Camera)
---@field ScaleProjection fun(self: Engine.Camera, scale: Engine.Vector3)
---@field WorldToScreen fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field ScreenToWorld fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field WorldToViewport fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field ViewportToWorld fun(self: Engine.Camera, point: Engine.Vector3): Engine.Vector3
---@field RayThrough fun(self: Engine.Camera, screenPoint: Engine.Vector2): Engine.Vector3, Engine.Vector3
---@field Render fun(self: Engine.Camera)
Engine.Camera = {}

--- Appears with require "Engine.CameraClearFlags".
---@enum Engine.CameraClearFlags
Engine.CameraClearFlags = {
  Color = 0,
  Depth = 1,
  Nothing = 2,
}

---@class Engine.Canvas: Engine.Drawable
---@field renderMode Engine.RenderMode saved
---@field camera Engine.Camera? saved
---@field scaleFactor number saved
---@field overrideSorting boolean saved
---@field additionalChannels integer saved
---@field isRoot boolean read-only
---@field root Engine.Canvas read-only
---@field eventCamera Engine.Camera? read-only
---@field onWillRender Engine.Events.Event class-wide read-only
---@field RebuildNow fun()
Engine.Canvas = {}

---@class Engine.CanvasGroup: Engine.Behaviour
---@field alpha number saved
---@field interactable boolean saved
---@field blocksRaycasts boolean saved
---@field ignoreParentGroups boolean saved
Engine.CanvasGroup = {}

--- Appears with require "Engine.ClipBlendMode".
---@enum Engine.ClipBlendMode
Engine.ClipBlendMode = {
  Mix = 0,
  Add = 1,
}

--- Appears with require "Engine.ClipPlayMode".
---@enum Engine.ClipPlayMode
Engine.ClipPlayMode = {
  StopLayer = 0,
  StopAll = 1,
}

--- Appears with require "Engine.ClipPlayer".
---@class Engine.ClipPlayer: Engine.Behaviour
---@field clips List<Engine.AnimationClip> saved
---@field clip Engine.AnimationClip? saved
---@field playOnEnable boolean saved
---@field isPlaying boolean read-only
---@field AddClip fun(self: Engine.ClipPlayer, added: Engine.AnimationClip, name: string)
---@field RemoveClip fun(self: Engine.ClipPlayer, name: string)
---@field State fun(self: Engine.ClipPlayer, name: string): Engine.ClipState
---@field FindState fun(self: Engine.ClipPlayer, name: string): Engine.ClipState?
---@field Play fun(self: Engine.ClipPlayer)
---@field Play fun(self: Engine.ClipPlayer, name: string, mode?: Engine.ClipPlayMode)
---@field CrossFade fun(self: Engine.ClipPlayer, name: string, seconds?: number, mode?: Engine.ClipPlayMode)
---@field Enqueue fun(self: Engine.ClipPlayer, name: string, when?: Engine.ClipQueueMode, mode?: Engine.ClipPlayMode)
---@field Blend fun(self: Engine.ClipPlayer, name: string, weight?: number, seconds?: number)
---@field Stop fun(self: Engine.ClipPlayer)
---@field Stop fun(self: Engine.ClipPlayer, name: string)
---@field IsPlaying fun(self: Engine.ClipPlayer, name: string): boolean
---@field Sample fun(self: Engine.ClipPlayer)
Engine.ClipPlayer = {}

--- Appears with require "Engine.ClipQueueMode".
---@enum Engine.ClipQueueMode
Engine.ClipQueueMode = {
  AfterOthers = 0,
  Now = 1,
}

--- Appears with require "Engine.ClipState".
---@class Engine.ClipState: Engine.TrackedReference
---@field clip Engine.AnimationClip? read-only
---@field name string read-only
---@field wrapMode Engine.ClipWrap
---@field blendMode Engine.ClipBlendMode
---@field enabled boolean
---@field time number
---@field speed number
---@field weight number
---@field layer integer
---@field length number read-only
---@field progress number
Engine.ClipState = {}

---@class Engine.ClipTrack: Standard.Object
Engine.ClipTrack = {}
-- in templates only: path string
-- in templates only: component string
-- in templates only: field string
-- in templates only: keys Engine.AnimationCurve

--- Appears with require "Engine.ClipWrap".
---@enum Engine.ClipWrap
Engine.ClipWrap = {
  Once = 0,
  Loop = 1,
  PingPong = 2,
  Hold = 3,
}

---@class Engine.Clipboard
---@field text string class-wide
Engine.Clipboard = {}

--- Appears with require "Engine.Collider".
---@class Engine.Collider: Engine.Behaviour
Engine.Collider = {}

---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field white Engine.Color class-wide read-only
---@field black Engine.Color class-wide read-only
---@field clear Engine.Color class-wide read-only
---@field Lerp fun(from: Engine.Color, to: Engine.Color, t: number): Engine.Color
---@field New fun(r?: number, g?: number, b?: number, a?: number): Engine.Color
---@overload fun(r?: number, g?: number, b?: number, a?: number): Engine.Color
Engine.Color = {}

---@class Engine.ColorGradient: Standard.Object
---@field keys List<Engine.GradientKey> saved
---@field Evaluate fun(self: Engine.ColorGradient, time: number): Engine.Color
---@field New fun(): Engine.ColorGradient?
---@overload fun(): Engine.ColorGradient?
Engine.ColorGradient = {}

---@class Engine.ColorUtility
---@field ParseHtml fun(html: string): Engine.Color?
---@field ToHtmlRgba fun(color: Engine.Color): string
---@field ToHtmlRgb fun(color: Engine.Color): string
Engine.ColorUtility = {}

---@class Engine.Component: Engine.Object
---@field sceneObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
---@field GetComponent fun(self: Engine.Component, kind: table|string): Engine.Component?
---@field GetComponents fun(self: Engine.Component, kind: table|string): List<Engine.Component>
---@field GetComponentInChildren fun(self: Engine.Component, kind: table|string, includeInactive?: boolean): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.Component, kind: table|string, includeInactive?: boolean): List<Engine.Component>
---@field GetComponentInParent fun(self: Engine.Component, kind: table|string, includeInactive?: boolean): Engine.Component?
Engine.Component = {}

---@class Engine.CurveKey: Standard.Object
---@field time number read-only saved
---@field value number read-only saved
---@field inSlope number read-only saved
---@field outSlope number read-only saved
---@field New fun(time: number, value: number): Engine.CurveKey?
---@overload fun(time: number, value: number): Engine.CurveKey?
---@field New fun(time: number, value: number, inSlope: number, outSlope: number): Engine.CurveKey?
---@overload fun(time: number, value: number, inSlope: number, outSlope: number): Engine.CurveKey?
Engine.CurveKey = {}

---@class Engine.DataAsset: Engine.Asset
Engine.DataAsset = {}

---@class Engine.Device
---@field model string class-wide read-only
---@field name string class-wide read-only
---@field batteryLevel number class-wide read-only
---@field batteryStatus Engine.BatteryStatus class-wide read-only
Engine.Device = {}

---@class Engine.Drawable: Engine.Behaviour
---@field sortingLayerName string saved
---@field sortingOrder integer saved
Engine.Drawable = {}

---@class Engine.EventSystems.AbstractEventData: Standard.Object
---@field used boolean
---@field Use fun(self: Engine.EventSystems.AbstractEventData)
Engine.EventSystems.AbstractEventData = {}

---@class Engine.EventSystems.AxisEventData: Engine.EventSystems.EventData
---@field direction Engine.EventSystems.MoveDirection
---@field moveVector Engine.Vector2 read-only
---@field New fun(direction: Engine.EventSystems.MoveDirection): Engine.EventSystems.AxisEventData?
---@overload fun(direction: Engine.EventSystems.MoveDirection): Engine.EventSystems.AxisEventData?
Engine.EventSystems.AxisEventData = {}

---@class Engine.EventSystems.EventData: Engine.EventSystems.AbstractEventData
---@field New fun(): Engine.EventSystems.EventData?
---@overload fun(): Engine.EventSystems.EventData?
Engine.EventSystems.EventData = {}

---@class Engine.EventSystems.EventSystem
---@field selected Engine.SceneObject? class-wide
---@field dragThreshold number class-wide
---@field enabled boolean class-wide
---@field IsPointerOverObject fun(): boolean
---@field ObjectsAt fun(position: Engine.Vector2): List<Engine.SceneObject>
Engine.EventSystems.EventSystem = {}

---@class Engine.EventSystems.EventTrigger: Engine.ScriptComponent
---@field triggers List<Engine.EventSystems.EventTrigger.Trigger> saved
---@field On fun(self: Engine.EventSystems.EventTrigger, kind: Engine.EventSystems.EventTrigger.Kind): Engine.EventSystems.EventTrigger.TriggerEvent
Engine.EventSystems.EventTrigger = {}

---@enum Engine.EventSystems.EventTrigger.Kind
Engine.EventSystems.EventTrigger.Kind = {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  PotentialDrag = 5,
  BeginDrag = 6,
  Drag = 7,
  EndDrag = 8,
  Drop = 9,
  Scroll = 10,
  Select = 11,
  Deselect = 12,
  UpdateSelected = 13,
  Move = 14,
  Submit = 15,
  Cancel = 16,
}

---@class Engine.EventSystems.EventTrigger.Trigger: Standard.Object
---@field kind Engine.EventSystems.EventTrigger.Kind saved
---@field calls Engine.EventSystems.EventTrigger.TriggerEvent? saved
---@field New fun(): Engine.EventSystems.EventTrigger.Trigger?
---@overload fun(): Engine.EventSystems.EventTrigger.Trigger?
Engine.EventSystems.EventTrigger.Trigger = {}

---@class Engine.EventSystems.EventTrigger.TriggerEvent: Engine.Events.EventBase
---@field New fun(): Engine.EventSystems.EventTrigger.TriggerEvent?
---@overload fun(): Engine.EventSystems.EventTrigger.TriggerEvent?
Engine.EventSystems.EventTrigger.TriggerEvent = {}

---@enum Engine.EventSystems.MoveDirection
Engine.EventSystems.MoveDirection = {
  Left = 0,
  Up = 1,
  Right = 2,
  Down = 3,
  None = 4,
}

---@class Engine.EventSystems.PointerEventData: Engine.EventSystems.EventData
---@field pointerId integer
---@field button Engine.MouseButton
---@field position Engine.Vector2
---@field delta Engine.Vector2
---@field pressPosition Engine.Vector2
---@field scrollDelta Engine.Vector2
---@field clickCount integer
---@field pressTime number
---@field pressedObject Engine.SceneObject?
---@field draggedObject Engine.SceneObject?
---@field dragging boolean
---@field canClick boolean
---@field useDragThreshold boolean
---@field hitObject Engine.SceneObject? read-only
---@field hitCamera Engine.Camera? read-only
---@field hitPoint Engine.Vector3 read-only
---@field pressHitObject Engine.SceneObject? read-only
---@field pressCamera Engine.Camera? read-only
---@field PointIn fun(self: Engine.EventSystems.PointerEventData, rectangle: Engine.RectTransform): Engine.Vector2?
---@field New fun(): Engine.EventSystems.PointerEventData?
---@overload fun(): Engine.EventSystems.PointerEventData?
Engine.EventSystems.PointerEventData = {}
LuaBridge.PointerEventData = Engine.EventSystems.PointerEventData

---@class Engine.EventSystems.UIBehaviour: Engine.ScriptComponent
Engine.EventSystems.UIBehaviour = {}

---@class Engine.Events.Event: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event?
---@overload fun(): Engine.Events.Event?
Engine.Events.Event = {}

---@class Engine.Events.EventBase: Standard.Object
---@field AddListener fun(self: Engine.Events.EventBase, listener: function)
---@field RemoveListener fun(self: Engine.Events.EventBase, listener?: function)
---@field RemoveAllListeners fun(self: Engine.Events.EventBase)
---@field Invoke fun(self: Engine.Events.EventBase, ...)
Engine.Events.EventBase = {}
-- in templates only: wired List<Engine.Events.WiredCall>

---@class Engine.Events.Event_Engine_Vector2: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_Engine_Vector2?
---@overload fun(): Engine.Events.Event_Engine_Vector2?
Engine.Events.Event_Engine_Vector2 = {}

---@class Engine.Events.Event_Engine_Vector3: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_Engine_Vector3?
---@overload fun(): Engine.Events.Event_Engine_Vector3?
Engine.Events.Event_Engine_Vector3 = {}

---@class Engine.Events.Event_LoopBaseNode: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_LoopBaseNode?
---@overload fun(): Engine.Events.Event_LoopBaseNode?
Engine.Events.Event_LoopBaseNode = {}

---@class Engine.Events.Event_bool: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_bool?
---@overload fun(): Engine.Events.Event_bool?
Engine.Events.Event_bool = {}

---@class Engine.Events.Event_float: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_float?
---@overload fun(): Engine.Events.Event_float?
Engine.Events.Event_float = {}

---@class Engine.Events.Event_int: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_int?
---@overload fun(): Engine.Events.Event_int?
Engine.Events.Event_int = {}

---@class Engine.Events.Event_string: Engine.Events.EventBase
---@field New fun(): Engine.Events.Event_string?
---@overload fun(): Engine.Events.Event_string?
Engine.Events.Event_string = {}

---@class Engine.Events.WiredCall: Standard.Object
-- in templates only: target Engine.Object
-- in templates only: method string
-- in templates only: argument any

---@enum Engine.FilterMode
Engine.FilterMode = {
  Point = 0,
  Bilinear = 1,
  Trilinear = 2,
}

---@class Engine.FlatCollider: Engine.Behaviour
---@field offset Engine.Vector2 saved
---@field Contains fun(self: Engine.FlatCollider, point: Engine.Vector2): boolean
Engine.FlatCollider = {}

---@class Engine.Font: Engine.Asset
---@field default Engine.Font class-wide read-only
---@field HasCharacters fun(self: Engine.Font, text: string): boolean
Engine.Font = {}

---@enum Engine.FontStyle
Engine.FontStyle = {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  BoldAndItalic = 3,
}

---@class Engine.GeneratedCharacter: Standard.Object
---@field cursor Engine.Vector2
---@field width number
Engine.GeneratedCharacter = {}

---@class Engine.GeneratedLine: Standard.Object
---@field start integer
---@field top number
---@field height number
Engine.GeneratedLine = {}

---@class Engine.GeneratedText: Standard.Object
---@field characters List<Engine.GeneratedCharacter>
---@field lines List<Engine.GeneratedLine>
Engine.GeneratedText = {}

---@class Engine.GradientKey: Standard.Object
---@field color Engine.Color read-only saved
---@field time number read-only saved
---@field New fun(color: Engine.Color, time: number): Engine.GradientKey?
---@overload fun(color: Engine.Color, time: number): Engine.GradientKey?
Engine.GradientKey = {}

---@class Engine.Handheld
---@field Vibrate fun(seconds?: number): boolean
---@field PlayMovie fun(url: string, background?: Engine.Color, mode?: Engine.MovieMode, onClosed?: (fun()))
Engine.Handheld = {}

---@enum Engine.HorizontalWrapMode
Engine.HorizontalWrapMode = {
  Wrap = 0,
  Overflow = 1,
}

---@class Engine.Input
---@field mousePosition Engine.Vector2 class-wide read-only
---@field wheel Engine.Vector2 class-wide read-only
---@field touchCount integer class-wide read-only
---@field typedText string class-wide read-only
---@field composition string class-wide read-only
---@field IsMouseHeld fun(button?: Engine.MouseButton): boolean
---@field WasMousePressed fun(button?: Engine.MouseButton): boolean
---@field WasMouseReleased fun(button?: Engine.MouseButton): boolean
---@field GetTouch fun(index: integer): Engine.Touch?
---@field IsKeyHeld fun(key: Engine.KeyCode): boolean
---@field WasKeyPressed fun(key: Engine.KeyCode): boolean
---@field WasKeyReleased fun(key: Engine.KeyCode): boolean
Engine.Input = {}

---@class Engine.InputFeed
---@field isDrained boolean class-wide read-only
---@field MoveMouse fun(position: Engine.Vector2)
---@field PressMouse fun(button?: Engine.MouseButton)
---@field ReleaseMouse fun(button?: Engine.MouseButton)
---@field TurnWheel fun(notches: Engine.Vector2)
---@field LeaveWindow fun()
---@field PlaceFinger fun(finger: integer, position: Engine.Vector2)
---@field LiftFinger fun(finger: integer)
---@field PressKey fun(key: Engine.KeyCode)
---@field ReleaseKey fun(key: Engine.KeyCode)
---@field TypeText fun(text: string)
---@field Compose fun(text: string)
---@field Cancel fun()
Engine.InputFeed = {}

--- Appears with require "Engine.KeyCode".
---@enum Engine.KeyCode
Engine.KeyCode = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Quote = 39,
  Comma = 44,
  Minus = 45,
  Period = 46,
  Slash = 47,
  Digit0 = 48,
  Digit1 = 49,
  Digit2 = 50,
  Digit3 = 51,
  Digit4 = 52,
  Digit5 = 53,
  Digit6 = 54,
  Digit7 = 55,
  Digit8 = 56,
  Digit9 = 57,
  Semicolon = 59,
  Equals = 61,
  LeftBracket = 91,
  Backslash = 92,
  RightBracket = 93,
  Backquote = 96,
  A = 97,
  B = 98,
  C = 99,
  D = 100,
  E = 101,
  F = 102,
  G = 103,
  H = 104,
  I = 105,
  J = 106,
  K = 107,
  L = 108,
  M = 109,
  N = 110,
  O = 111,
  P = 112,
  Q = 113,
  R = 114,
  S = 115,
  T = 116,
  U = 117,
  V = 118,
  W = 119,
  X = 120,
  Y = 121,
  Z = 122,
  Delete = 127,
  Up = 128,
  Down = 129,
  Left = 130,
  Right = 131,
  Home = 132,
  End = 133,
  PageUp = 134,
  PageDown = 135,
  Insert = 136,
  Menu = 137,
  LeftShift = 138,
  RightShift = 139,
  LeftControl = 140,
  RightControl = 141,
  LeftAlt = 142,
  RightAlt = 143,
  F1 = 144,
  F2 = 145,
  F3 = 146,
  F4 = 147,
  F5 = 148,
  F6 = 149,
  F7 = 150,
  F8 = 151,
  F9 = 152,
  F10 = 153,
  F11 = 154,
  F12 = 155,
}

---@class Engine.Layers
---@field NameOf fun(layer: integer): string
---@field Find fun(name: string): integer
---@field MaskOf fun(names: List<string>|(string)[]): integer
Engine.Layers = {}

---@enum Engine.LogType
Engine.LogType = {
  Error = 0,
  Assert = 1,
  Warning = 2,
  Log = 3,
  Exception = 4,
}

--- Appears with require "Engine.Material".
---@class Engine.Material: Engine.Asset
---@field shader Engine.Shader? saved
---@field shaderName string saved
---@field color Engine.Color
---@field mainTexture Engine.Texture?
---@field HasProperty fun(self: Engine.Material, name: string): boolean
---@field GetFloat fun(self: Engine.Material, name: string): number
---@field SetFloat fun(self: Engine.Material, name: string, value: number)
---@field GetColor fun(self: Engine.Material, name: string): Engine.Color
---@field SetColor fun(self: Engine.Material, name: string, color: Engine.Color)
---@field GetVector fun(self: Engine.Material, name: string): Engine.Vector4
---@field SetVector fun(self: Engine.Material, name: string, value: Engine.Vector4)
---@field GetTexture fun(self: Engine.Material, name: string): Engine.Texture?
---@field SetTexture fun(self: Engine.Material, name: string, texture?: Engine.Texture)
---@field New fun(shader: Engine.Shader): Engine.Material?
---@overload fun(shader: Engine.Shader): Engine.Material?
---@field New fun(original: Engine.Material): Engine.Material?
---@overload fun(original: Engine.Material): Engine.Material?
Engine.Material = {}
-- in templates only: vectors Map<string, Engine.Vector4>
-- in templates only: floats Map<string, number>
-- in templates only: colors Map<string, Engine.Color>
-- in templates only: textures Map<string, Engine.Texture>

---@class Engine.Mesh: Engine.Asset
---@field vertices List<Engine.Vector3> saved
---@field uv List<Engine.Vector2> saved
---@field uv2 List<Engine.Vector2> saved
---@field colors List<Engine.Color> saved
---@field triangles List<integer> saved
---@field New fun(): Engine.Mesh?
---@overload fun(): Engine.Mesh?
Engine.Mesh = {}

---@class Engine.MeshHolder: Engine.Component
---@field mesh Engine.Mesh? saved
Engine.MeshHolder = {}

---@class Engine.MeshRenderer: Engine.Renderer
Engine.MeshRenderer = {}

---@class Engine.Microphone
---@field devices List<string> class-wide read-only
---@field isRecording boolean class-wide read-only
---@field position integer class-wide read-only
---@field Start fun(device?: string, loop: boolean, seconds: integer, rate: integer): Engine.SoundClip?
---@field Stop fun()
Engine.Microphone = {}

---@enum Engine.MouseButton
Engine.MouseButton = {
  Left = 0,
  Right = 1,
  Middle = 2,
}

---@enum Engine.MovieMode
Engine.MovieMode = {
  TapPauses = 0,
  TapCloses = 1,
  Uninterrupted = 2,
}

--- Appears with require "Engine.Networking.BufferDownloadHandler".
---@class Engine.Networking.BufferDownloadHandler: Engine.Networking.DownloadHandler
---@field New fun(): Engine.Networking.BufferDownloadHandler?
---@overload fun(): Engine.Networking.BufferDownloadHandler?
Engine.Networking.BufferDownloadHandler = {}

--- Appears with require "Engine.Networking.BundleDownloadHandler".
---@class Engine.Networking.BundleDownloadHandler: Engine.Networking.DownloadHandler
---@field bundle Engine.AssetBundle? read-only
---@field New fun(): Engine.Networking.BundleDownloadHandler?
---@overload fun(): Engine.Networking.BundleDownloadHandler?
---@field New fun(crc: integer): Engine.Networking.BundleDownloadHandler?
---@overload fun(crc: integer): Engine.Networking.BundleDownloadHandler?
Engine.Networking.BundleDownloadHandler = {}

--- Appears with require "Engine.Networking.DownloadHandler".
---@class Engine.Networking.DownloadHandler: Standard.Object
---@field isDone boolean read-only
---@field data Standard.Bytes read-only
---@field text string read-only
Engine.Networking.DownloadHandler = {}

--- Appears with require "Engine.Networking.FileDownloadHandler".
---@class Engine.Networking.FileDownloadHandler: Engine.Networking.DownloadHandler
---@field New fun(path: string): Engine.Networking.FileDownloadHandler?
---@overload fun(path: string): Engine.Networking.FileDownloadHandler?
Engine.Networking.FileDownloadHandler = {}

--- Appears with require "Engine.Networking.SoundDownloadHandler".
---@class Engine.Networking.SoundDownloadHandler: Engine.Networking.DownloadHandler
---@field clip Engine.SoundClip? read-only
---@field New fun(): Engine.Networking.SoundDownloadHandler?
---@overload fun(): Engine.Networking.SoundDownloadHandler?
Engine.Networking.SoundDownloadHandler = {}

--- Appears with require "Engine.Networking.TextureDownloadHandler".
---@class Engine.Networking.TextureDownloadHandler: Engine.Networking.DownloadHandler
---@field texture Engine.Texture2D? read-only
---@field New fun(): Engine.Networking.TextureDownloadHandler?
---@overload fun(): Engine.Networking.TextureDownloadHandler?
Engine.Networking.TextureDownloadHandler = {}

--- Appears with require "Engine.Networking.TextureRequest".
---@class Engine.Networking.TextureRequest
---@field Get fun(url: string): Engine.Networking.WebRequest?
---@field TextureOf fun(request: Engine.Networking.WebRequest): Engine.Texture2D?
Engine.Networking.TextureRequest = {}

--- Appears with require "Engine.Networking.UploadHandler".
---@class Engine.Networking.UploadHandler: Standard.Object
---@field data Standard.Bytes read-only
---@field contentType string
---@field New fun(bytes: Standard.Bytes|string, contentType?: string): Engine.Networking.UploadHandler?
---@overload fun(bytes: Standard.Bytes|string, contentType?: string): Engine.Networking.UploadHandler?
Engine.Networking.UploadHandler = {}

--- Appears with require "Engine.Networking.WebRequest".
---@class Engine.Networking.WebRequest: Standard.Object
---@field url string
---@field method string
---@field timeout number
---@field uploadHandler Engine.Networking.UploadHandler?
---@field downloadHandler Engine.Networking.DownloadHandler?
---@field isDone boolean read-only
---@field error string? read-only
---@field text string read-only
---@field status integer read-only
---@field isNetworkError boolean read-only
---@field isHttpError boolean read-only
---@field responseHeaders Map<string, string> read-only
---@field downloadedBytes integer read-only
---@field downloadProgress number read-only
---@field uploadProgress number read-only
---@field Get fun(url: string): Engine.Networking.WebRequest?
---@field Post fun(url: string, text: string): Engine.Networking.WebRequest?
---@field Post fun(url: string, form: Engine.WebForm): Engine.Networking.WebRequest?
---@field Put fun(url: string, bytes: Standard.Bytes|string): Engine.Networking.WebRequest?
---@field SetHeader fun(self: Engine.Networking.WebRequest, name: string, value: string)
---@field Send fun(self: Engine.Networking.WebRequest): Engine.Networking.WebRequestOperation?
---@field Abort fun(self: Engine.Networking.WebRequest)
---@field Release fun(self: Engine.Networking.WebRequest)
---@field GetResponseHeader fun(self: Engine.Networking.WebRequest, name: string): string?
---@field New fun(url: string): Engine.Networking.WebRequest?
---@overload fun(url: string): Engine.Networking.WebRequest?
---@field New fun(url: string, method: string): Engine.Networking.WebRequest?
---@overload fun(url: string, method: string): Engine.Networking.WebRequest?
Engine.Networking.WebRequest = {}

--- Appears with require "Engine.Networking.WebRequestOperation".
---@class Engine.Networking.WebRequestOperation: Engine.AsyncOperation
---@field request Engine.Networking.WebRequest? read-only
Engine.Networking.WebRequestOperation = {}

---@class Engine.Object: Standard.Object
---@field name string
---@field Destroy fun(self: Engine.Object)
---@field DestroyNow fun(self: Engine.Object)
---@field IsAlive fun(object?: Standard.Object): boolean
Engine.Object = {}

---@class Engine.ParticleSystem: Engine.ScriptComponent
---@field playOnEnable boolean saved
---@field loop boolean saved
---@field duration number saved
---@field rate number saved
---@field burst integer saved
---@field maxParticles integer saved
---@field area Engine.Vector2 saved
---@field direction Engine.Vector2 saved
---@field speed Engine.Vector2 saved
---@field lifetime Engine.Vector2 saved
---@field size Engine.Vector2 saved
---@field spin Engine.Vector2 saved
---@field gravity Engine.Vector2 saved
---@field startColor Engine.Color saved
---@field endColor Engine.Color saved
---@field endScale number saved
---@field isPlaying boolean read-only
---@field particleCount integer read-only
---@field Play fun(self: Engine.ParticleSystem)
---@field Pause fun(self: Engine.ParticleSystem)
---@field Stop fun(self: Engine.ParticleSystem)
---@field Clear fun(self: Engine.ParticleSystem)
---@field Emit fun(self: Engine.ParticleSystem, count: integer)
Engine.ParticleSystem = {}

---@class Engine.ParticleSystemRenderer: Engine.Renderer
---@field sprite Engine.Sprite? saved
Engine.ParticleSystemRenderer = {}

--- Appears with require "Engine.Physics".
---@class Engine.Physics
---@field CastRay fun(origin: Engine.Vector3, direction: Engine.Vector3, maxDistance?: number, layerMask?: integer): Engine.RayHit?
---@field CastRayThroughAll fun(origin: Engine.Vector3, direction: Engine.Vector3, maxDistance?: number, layerMask?: integer): List<Engine.RayHit>
Engine.Physics = {}

---@class Engine.PolledRequest: Engine.AsyncOperation
---@field url string read-only
---@field error string? read-only
---@field bytes Standard.Bytes read-only
---@field text string read-only
---@field texture Engine.Texture2D? read-only
---@field responseHeaders Map<string, string> read-only
---@field downloadedBytes integer read-only
---@field uploadProgress number read-only
---@field Abort fun(self: Engine.PolledRequest)
---@field New fun(url: string): Engine.PolledRequest?
---@overload fun(url: string): Engine.PolledRequest?
---@field New fun(url: string, form: Engine.WebForm): Engine.PolledRequest?
---@overload fun(url: string, form: Engine.WebForm): Engine.PolledRequest?
---@field New fun(url: string, bytes: Standard.Bytes|string, headers?: Map<string, string>|table<string, string>): Engine.PolledRequest?
---@overload fun(url: string, bytes: Standard.Bytes|string, headers?: Map<string, string>|table<string, string>): Engine.PolledRequest?
Engine.PolledRequest = {}

--- Appears with require "Engine.PolygonCollider".
---@class Engine.PolygonCollider: Engine.FlatCollider
---@field points List<Engine.Vector2> saved
Engine.PolygonCollider = {}

---@class Engine.Preferences
---@field GetInt fun(key: string, fallback?: integer): integer
---@field GetFloat fun(key: string, fallback?: number): number
---@field GetString fun(key: string, fallback?: string): string
---@field SetInt fun(key: string, value: integer)
---@field SetFloat fun(key: string, value: number)
---@field SetString fun(key: string, value: string)
---@field Has fun(key: string): boolean
---@field Delete fun(key: string)
---@field DeleteAll fun()
---@field Save fun()
Engine.Preferences = {}

--- Appears with require "Engine.QualitySettings".
---@class Engine.QualitySettings
---@field mipmapLimit integer class-wide
---@field anisotropy integer class-wide
Engine.QualitySettings = {}

---@class Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field identity Engine.Quaternion class-wide read-only
---@field eulerAngles Engine.Vector3 read-only
---@field FromEulerAngles fun(angles: Engine.Vector3): Engine.Quaternion
---@field FromEulerAngles fun(x: number, y: number, z: number): Engine.Quaternion
---@field FromAngleAxis fun(angle: number, axis: Engine.Vector3): Engine.Quaternion
---@field Inverse fun(rotation: Engine.Quaternion): Engine.Quaternion
---@field Slerp fun(from: Engine.Quaternion, to: Engine.Quaternion, t: number): Engine.Quaternion
---@field New fun(x?: number, y?: number, z?: number, w?: number): Engine.Quaternion
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Quaternion
Engine.Quaternion = {}

---@class Engine.RayHit: Standard.Object
---@field collider Engine.Collider? read-only
---@field point Engine.Vector3 read-only
---@field normal Engine.Vector3 read-only
---@field distance number read-only
Engine.RayHit = {}

---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field min Engine.Vector2 read-only
---@field max Engine.Vector2 read-only
---@field size Engine.Vector2 read-only
---@field center Engine.Vector2 read-only
---@field Contains fun(self: Engine.Rect, point: Engine.Vector2): boolean
---@field Overlaps fun(self: Engine.Rect, other: Engine.Rect): boolean
---@field New fun(x?: number, y?: number, width?: number, height?: number): Engine.Rect
---@overload fun(x?: number, y?: number, width?: number, height?: number): Engine.Rect
Engine.Rect = {}

--- Appears with require "Engine.RectOffset".
---@class Engine.RectOffset: Standard.Object
---@field left integer saved
---@field right integer saved
---@field top integer saved
---@field bottom integer saved
---@field New fun(left?: integer, right?: integer, top?: integer, bottom?: integer): Engine.RectOffset?
---@overload fun(left?: integer, right?: integer, top?: integer, bottom?: integer): Engine.RectOffset?
Engine.RectOffset = {}

---@class Engine.RectTransform: Engine.Transform
---@field anchorMin Engine.Vector2 saved
---@field anchorMax Engine.Vector2 saved
---@field pivot Engine.Vector2 saved
---@field sizeDelta Engine.Vector2 saved
---@field anchoredPosition Engine.Vector2 saved
---@field anchoredPosition3D Engine.Vector3
---@field offsetMin Engine.Vector2
---@field offsetMax Engine.Vector2
---@field size Engine.Vector2
---@field rect Engine.Rect read-only
---@field onReapply Engine.Events.EventBase class-wide read-only
---@field WorldCorners fun(self: Engine.RectTransform): List<Engine.Vector3>
Engine.RectTransform = {}

---@enum Engine.RenderMode
Engine.RenderMode = {
  Overlay = 0,
  WorldSpace = 1,
}

--- Appears with require "Engine.RenderSettings".
---@class Engine.RenderSettings
---@field ambientLight Engine.Color class-wide
---@field fog boolean class-wide
---@field fogColor Engine.Color class-wide
---@field fogStart number class-wide
---@field fogEnd number class-wide
Engine.RenderSettings = {}

--- Appears with require "Engine.RenderTexture".
---@class Engine.RenderTexture: Engine.Texture
---@field size Engine.Vector2 saved
---@field depthBits integer read-only saved
---@field format Engine.RenderTextureFormat read-only saved
---@field active Engine.RenderTexture? class-wide
---@field Clear fun(self: Engine.RenderTexture, color: Engine.Color)
---@field DrawTexture fun(self: Engine.RenderTexture, source: Engine.Texture, material?: Engine.Material)
---@field Release fun(self: Engine.RenderTexture)
---@field New fun(width: integer, height: integer, depthBits?: integer, format?: Engine.RenderTextureFormat): Engine.RenderTexture?
---@overload fun(width: integer, height: integer, depthBits?: integer, format?: Engine.RenderTextureFormat): Engine.RenderTexture?
Engine.RenderTexture = {}

--- Appears with require "Engine.RenderTextureFormat".
---@enum Engine.RenderTextureFormat
Engine.RenderTextureFormat = {
  Rgba = 0,
  Rgb = 1,
}

---@class Engine.Renderer: Engine.Drawable
---@field materials List<Engine.Material> saved
---@field material Engine.Material?
---@field OwnMaterial fun(self: Engine.Renderer): Engine.Material?
Engine.Renderer = {}

---@class Engine.Resources
---@field loadingPriority Engine.ThreadPriority class-wide
---@field Load fun(path: string, type?: table|string): Engine.Object?
---@field UnloadUnusedAssets fun()
Engine.Resources = {}

---@class Engine.Resumable: Standard.Object
---@field Step fun(self: Engine.Resumable): boolean
Engine.Resumable = {}

---@class Engine.Routine: Engine.Resumable
---@field isRunning boolean read-only
---@field Stop fun(self: Engine.Routine)
Engine.Routine = {}

---@class Engine.SceneObject: Engine.Object
---@field active boolean
---@field activeInHierarchy boolean read-only
---@field layer integer
---@field transform Engine.Transform read-only
---@field SetActive fun(self: Engine.SceneObject, active: boolean)
---@field KeepAcrossScenes fun(self: Engine.SceneObject)
---@field AddComponent fun(self: Engine.SceneObject, kind: table|string): Engine.Component?
---@field Instantiate fun(self: Engine.SceneObject, parent?: Engine.Transform): Engine.SceneObject?
---@field Find fun(path: string): Engine.SceneObject?
---@field FindComponent fun(kind: table|string): Engine.Component?
---@field FindComponents fun(kind: table|string): List<Engine.Component>
---@field GetComponent fun(self: Engine.SceneObject, kind: table|string): Engine.Component?
---@field GetComponents fun(self: Engine.SceneObject, kind: table|string): List<Engine.Component>
---@field GetComponentInChildren fun(self: Engine.SceneObject, kind: table|string, includeInactive?: boolean): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.SceneObject, kind: table|string, includeInactive?: boolean): List<Engine.Component>
---@field GetComponentInParent fun(self: Engine.SceneObject, kind: table|string, includeInactive?: boolean): Engine.Component?
---@field New fun(name?: string): Engine.SceneObject
---@overload fun(name?: string): Engine.SceneObject
Engine.SceneObject = {}

---@class Engine.Screen
---@field width integer class-wide read-only
---@field height integer class-wide read-only
---@field orientation Engine.ScreenOrientation class-wide
---@field sleepTimeout Engine.SleepTimeout class-wide
Engine.Screen = {}

--- Appears with require "Engine.ScreenOrientation".
---@enum Engine.ScreenOrientation
Engine.ScreenOrientation = {
  Automatic = 0,
  Portrait = 1,
  Landscape = 2,
}

---@class Engine.ScreenPoints
---@field FromWorld fun(point: Engine.Vector3, camera?: Engine.Camera): Engine.Vector2
---@field ToWorld fun(rect: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera): Engine.Vector3?
---@field ToLocal fun(rect: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera): Engine.Vector2?
---@field IsInside fun(rect: Engine.RectTransform, screenPoint: Engine.Vector2, camera?: Engine.Camera): boolean
Engine.ScreenPoints = {}

---@class Engine.ScriptComponent: Engine.Behaviour
---@field StartRoutine fun(self: Engine.ScriptComponent, routine: Engine.Routine): Engine.Routine?
---@field StopRoutines fun(self: Engine.ScriptComponent)
---@field CallAfter fun(self: Engine.ScriptComponent, seconds: number, action?: (fun()), interval?: number): Engine.Routine?
---@field CancelCalls fun(self: Engine.ScriptComponent)
Engine.ScriptComponent = {}

---@class Engine.Shader: Engine.Asset
---@field Find fun(name: string): Engine.Shader?
Engine.Shader = {}

---@enum Engine.SleepTimeout
Engine.SleepTimeout = {
  SystemDefault = 0,
  Never = 1,
}

---@class Engine.SortingLayers
---@field names List<string> class-wide read-only
---@field IndexOf fun(name: string): integer
Engine.SortingLayers = {}

---@class Engine.SoundBehaviour: Engine.Behaviour
Engine.SoundBehaviour = {}

---@class Engine.SoundClip: Engine.Asset
---@field samples integer read-only
---@field channels integer read-only
---@field sampleRate integer read-only
---@field length number read-only
---@field isStreamed boolean read-only
---@field Create fun(name: string, frames: integer, channels: integer, rate: integer, streamed?: boolean, reader?: (fun(samples: Standard.List)), onPosition?: (fun(frame: integer))): Engine.SoundClip?
---@field GetSamples fun(self: Engine.SoundClip, firstFrame?: integer): List<number>
---@field SetSamples fun(self: Engine.SoundClip, samples: List<number>|(number)[], firstFrame?: integer)
Engine.SoundClip = {}

---@class Engine.SoundSource: Engine.SoundBehaviour
---@field volume number saved
---@field pitch number saved
---@field loop boolean saved
---@field mute boolean saved
---@field clip Engine.SoundClip? saved
---@field playOnEnable boolean saved
---@field time number
---@field isPlaying boolean read-only
---@field Play fun(self: Engine.SoundSource)
---@field PlayOneShot fun(self: Engine.SoundSource, clip?: Engine.SoundClip, volume?: number)
---@field Stop fun(self: Engine.SoundSource)
---@field Pause fun(self: Engine.SoundSource)
---@field Resume fun(self: Engine.SoundSource)
Engine.SoundSource = {}

---@class Engine.Sprite: Engine.Asset
---@field texture Engine.Texture2D? read-only saved
---@field rect Engine.Rect read-only
---@field pivot Engine.Vector2 read-only
---@field pixelsPerUnit number read-only
---@field border Engine.Vector4 read-only
---@field New fun(texture: Engine.Texture2D): Engine.Sprite?
---@overload fun(texture: Engine.Texture2D): Engine.Sprite?
---@field New fun(texture: Engine.Texture2D, rect: Engine.Rect, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Vector4): Engine.Sprite?
---@overload fun(texture: Engine.Texture2D, rect: Engine.Rect, pivot?: Engine.Vector2, pixelsPerUnit?: number, border?: Engine.Vector4): Engine.Sprite?
Engine.Sprite = {}

--- Appears with require "Engine.TextAnchor".
---@enum Engine.TextAnchor
Engine.TextAnchor = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

--- Appears with require "Engine.TextAsset".
---@class Engine.TextAsset: Engine.Asset
---@field text string read-only
---@field bytes Standard.Bytes read-only
Engine.TextAsset = {}

--- Appears with require "Engine.Texture".
---@class Engine.Texture: Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field filterMode Engine.FilterMode saved
---@field wrapMode Engine.TextureWrap saved
Engine.Texture = {}

--- Appears with require "Engine.Texture2D".
---@class Engine.Texture2D: Engine.Texture
---@field format Engine.TextureFormat read-only
---@field hasMipmaps boolean read-only
---@field Resize fun(self: Engine.Texture2D, width: integer, height: integer)
---@field GetPixel fun(self: Engine.Texture2D, x: integer, y: integer): Engine.Color
---@field SetPixel fun(self: Engine.Texture2D, x: integer, y: integer, color: Engine.Color)
---@field GetPixelBilinear fun(self: Engine.Texture2D, u: number, v: number): Engine.Color
---@field GetPixels fun(self: Engine.Texture2D): List<Engine.Color>
---@field GetPixels fun(self: Engine.Texture2D, x: integer, y: integer, width: integer, height: integer): List<Engine.Color>
---@field SetPixels fun(self: Engine.Texture2D, colors: List<Engine.Color>|(Engine.Color)[])
---@field SetPixels fun(self: Engine.Texture2D, x: integer, y: integer, width: integer, height: integer, colors: List<Engine.Color>|(Engine.Color)[])
---@field ReadPixels fun(self: Engine.Texture2D, source: Engine.Rect, x?: integer, y?: integer)
---@field Apply fun(self: Engine.Texture2D)
---@field LoadImage fun(self: Engine.Texture2D, bytes: Standard.Bytes|string): boolean
---@field EncodePng fun(self: Engine.Texture2D): Standard.Bytes?
---@field EncodeJpeg fun(self: Engine.Texture2D, quality?: integer): Standard.Bytes?
---@field New fun(width: integer, height: integer, format?: Engine.TextureFormat, mipmaps?: boolean): Engine.Texture2D?
---@overload fun(width: integer, height: integer, format?: Engine.TextureFormat, mipmaps?: boolean): Engine.Texture2D?
Engine.Texture2D = {}

---@enum Engine.TextureFormat
Engine.TextureFormat = {
  Alpha = 1,
  Rgb = 3,
  Rgba = 4,
}

---@enum Engine.TextureWrap
Engine.TextureWrap = {
  Repeat = 0,
  Clamp = 1,
}

--- Appears with require "Engine.ThreadPriority".
---@enum Engine.ThreadPriority
Engine.ThreadPriority = {
  Low = 0,
  BelowNormal = 1,
  Normal = 2,
  High = 3,
}

---@class Engine.Time
---@field time number class-wide read-only
---@field deltaTime number class-wide read-only
---@field unscaledTime number class-wide read-only
---@field unscaledDeltaTime number class-wide read-only
---@field realTime number class-wide read-only
---@field frameCount integer class-wide read-only
---@field timeScale number class-wide
---@field fixedDeltaTime number class-wide
Engine.Time = {}

---@class Engine.Touch: Standard.Object
---@field id integer read-only
---@field phase Engine.TouchPhase read-only
---@field position Engine.Vector2 read-only
---@field delta Engine.Vector2 read-only
Engine.Touch = {}

---@enum Engine.TouchPhase
Engine.TouchPhase = {
  Began = 0,
  Moved = 1,
  Resting = 2,
  Ended = 3,
  Cancelled = 4,
}

---@class Engine.TrackedReference: Standard.Object
---@field isTracked boolean read-only
Engine.TrackedReference = {}

---@class Engine.Transform: Engine.Component
---@field localPosition Engine.Vector3 saved
---@field localRotation Engine.Quaternion saved
---@field localScale Engine.Vector3 saved
---@field localEulerAngles Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field worldScale Engine.Vector3 read-only
---@field parent Engine.Transform?
---@field root Engine.Transform read-only
---@field childCount integer read-only
---@field siblingIndex integer
---@field SetParent fun(self: Engine.Transform, parent?: Engine.Transform, worldPositionStays?: boolean)
---@field IsInside fun(self: Engine.Transform, ancestor: Engine.Transform): boolean
---@field GetChild fun(self: Engine.Transform, index: integer): Engine.Transform
---@field Find fun(self: Engine.Transform, path: string): Engine.Transform?
---@field MoveToFirst fun(self: Engine.Transform)
---@field MoveToLast fun(self: Engine.Transform)
---@field Translate fun(self: Engine.Transform, offset: Engine.Vector3)
---@field Rotate fun(self: Engine.Transform, angles: Engine.Vector3)
---@field PointToWorld fun(self: Engine.Transform, point: Engine.Vector3): Engine.Vector3
---@field PointToLocal fun(self: Engine.Transform, point: Engine.Vector3): Engine.Vector3
Engine.Transform = {}

---@class Engine.UI.Button: Engine.UI.Selectable
---@field onClick Engine.UI.Button.ClickEvent? saved
Engine.UI.Button = {}

---@class Engine.UI.Button.ClickEvent: Engine.Events.EventBase
---@field New fun(): Engine.UI.Button.ClickEvent?
---@overload fun(): Engine.UI.Button.ClickEvent?
Engine.UI.Button.ClickEvent = {}

---@class Engine.UI.ContentSizeFitter: Engine.EventSystems.UIBehaviour
---@field horizontalFit Engine.UI.ContentSizeFitter.FitMode saved
---@field verticalFit Engine.UI.ContentSizeFitter.FitMode saved
Engine.UI.ContentSizeFitter = {}

---@enum Engine.UI.ContentSizeFitter.FitMode
Engine.UI.ContentSizeFitter.FitMode = {
  Unconstrained = 0,
  MinSize = 1,
  PreferredSize = 2,
}

---@class Engine.UI.Dropdown: Engine.UI.Selectable
---@field template Engine.RectTransform? saved
---@field captionText Engine.UI.Text? saved
---@field captionImage Engine.UI.Image? saved
---@field itemText Engine.UI.Text? saved
---@field itemImage Engine.UI.Image? saved
---@field options List<Engine.UI.Dropdown.Option> saved
---@field value integer saved
---@field onValueChanged Engine.UI.Dropdown.ChangeEvent? saved
---@field isOpen boolean read-only
---@field SetValueSilently fun(self: Engine.UI.Dropdown, value: integer)
---@field AddOptions fun(self: Engine.UI.Dropdown, added: List<any>|(any)[])
---@field AddOptions fun(self: Engine.UI.Dropdown, list: Engine.UI.Dropdown.OptionList)
---@field ClearOptions fun(self: Engine.UI.Dropdown)
---@field RefreshCaption fun(self: Engine.UI.Dropdown)
---@field Show fun(self: Engine.UI.Dropdown)
---@field Hide fun(self: Engine.UI.Dropdown)
Engine.UI.Dropdown = {}

---@class Engine.UI.Dropdown.ChangeEvent: Engine.Events.EventBase
---@field New fun(): Engine.UI.Dropdown.ChangeEvent?
---@overload fun(): Engine.UI.Dropdown.ChangeEvent?
Engine.UI.Dropdown.ChangeEvent = {}

---@class Engine.UI.Dropdown.Item: Engine.EventSystems.UIBehaviour
Engine.UI.Dropdown.Item = {}
-- in templates only: text Engine.UI.Text
-- in templates only: image Engine.UI.Image

---@class Engine.UI.Dropdown.Option: Standard.Object
---@field text string saved
---@field image Engine.Sprite? saved
---@field New fun(text?: string, image?: Engine.Sprite): Engine.UI.Dropdown.Option?
---@overload fun(text?: string, image?: Engine.Sprite): Engine.UI.Dropdown.Option?
Engine.UI.Dropdown.Option = {}

---@class Engine.UI.Dropdown.OptionList: Standard.Object
---@field options List<Engine.UI.Dropdown.Option>
---@field New fun(): Engine.UI.Dropdown.OptionList?
---@overload fun(): Engine.UI.Dropdown.OptionList?
Engine.UI.Dropdown.OptionList = {}

---@class Engine.UI.Graphic: Engine.EventSystems.UIBehaviour
---@field color Engine.Color saved
---@field tint Engine.Color
---@field material Engine.Material? saved
---@field raycastTarget boolean saved
---@field mainTexture Engine.Texture? read-only
---@field canvas Engine.Canvas? read-only
---@field rectTransform Engine.RectTransform read-only
---@field SetNativeSize fun(self: Engine.UI.Graphic)
---@field MarkMeshDirty fun(self: Engine.UI.Graphic)
---@field MarkLayoutDirty fun(self: Engine.UI.Graphic)
Engine.UI.Graphic = {}

---@class Engine.UI.GraphicRaycaster: Engine.EventSystems.UIBehaviour
Engine.UI.GraphicRaycaster = {}

---@class Engine.UI.GridLayoutGroup: Engine.UI.LayoutGroup
---@field cellSize Engine.Vector2 saved
---@field spacing Engine.Vector2 saved
---@field startCorner Engine.UI.GridLayoutGroup.Corner saved
---@field startAxis Engine.UI.GridLayoutGroup.Axis saved
---@field constraint Engine.UI.GridLayoutGroup.Constraint saved
---@field constraintCount integer saved
Engine.UI.GridLayoutGroup = {}

---@enum Engine.UI.GridLayoutGroup.Axis
Engine.UI.GridLayoutGroup.Axis = {
  Horizontal = 0,
  Vertical = 1,
}

---@enum Engine.UI.GridLayoutGroup.Constraint
Engine.UI.GridLayoutGroup.Constraint = {
  Flexible = 0,
  FixedColumnCount = 1,
  FixedRowCount = 2,
}

---@enum Engine.UI.GridLayoutGroup.Corner
Engine.UI.GridLayoutGroup.Corner = {
  UpperLeft = 0,
  UpperRight = 1,
  LowerLeft = 2,
  LowerRight = 3,
}

--- Appears with require "Engine.UI.HorizontalLayoutGroup".
---@class Engine.UI.HorizontalLayoutGroup: Engine.UI.HorizontalOrVerticalLayoutGroup
Engine.UI.HorizontalLayoutGroup = {}

---@class Engine.UI.HorizontalOrVerticalLayoutGroup: Engine.UI.LayoutGroup
---@field spacing number saved
---@field controlWidth boolean saved
---@field controlHeight boolean saved
---@field expandWidth boolean saved
---@field expandHeight boolean saved
Engine.UI.HorizontalOrVerticalLayoutGroup = {}

---@class Engine.UI.Image: Engine.UI.MaskableGraphic
---@field sprite Engine.Sprite? saved
---@field overrideSprite Engine.Sprite?
---@field kind Engine.UI.Image.Kind saved
---@field preserveAspect boolean saved
---@field fillCenter boolean saved
---@field fillMethod Engine.UI.Image.FillMethod saved
---@field fillOrigin Engine.UI.Image.FillOrigin saved
---@field fillAmount number saved
---@field fillClockwise boolean saved
Engine.UI.Image = {}

---@enum Engine.UI.Image.FillMethod
Engine.UI.Image.FillMethod = {
  Horizontal = 0,
  Vertical = 1,
  Radial = 2,
}

---@enum Engine.UI.Image.FillOrigin
Engine.UI.Image.FillOrigin = {
  Left = 0,
  Bottom = 1,
  Right = 2,
  Top = 3,
}

---@enum Engine.UI.Image.Kind
Engine.UI.Image.Kind = {
  Simple = 0,
  Sliced = 1,
  Filled = 2,
}

---@class Engine.UI.InputField: Engine.UI.Selectable
---@field label Engine.UI.Text? saved
---@field placeholder Engine.UI.Graphic? saved
---@field contentType Engine.UI.InputField.ContentType saved
---@field lineType Engine.UI.InputField.LineType saved
---@field characterLimit integer saved
---@field readOnly boolean saved
---@field selectionColor Engine.Color saved
---@field text string saved
---@field onValueChanged Engine.UI.InputField.ChangeEvent? saved
---@field onEndEdit Engine.UI.InputField.ChangeEvent? saved
---@field onSubmit Engine.UI.InputField.ChangeEvent? saved
---@field onValidateInput (fun(text: string, position: integer, character: string): string)?
---@field isEditing boolean read-only
---@field caretPosition integer
---@field anchorPosition integer read-only
---@field SetTextSilently fun(self: Engine.UI.InputField, text: string)
---@field BeginEditing fun(self: Engine.UI.InputField)
---@field EndEditing fun(self: Engine.UI.InputField)
---@field SelectText fun(self: Engine.UI.InputField, anchor: integer, caret: integer)
Engine.UI.InputField = {}

---@class Engine.UI.InputField.ChangeEvent: Engine.Events.EventBase
---@field New fun(): Engine.UI.InputField.ChangeEvent?
---@overload fun(): Engine.UI.InputField.ChangeEvent?
Engine.UI.InputField.ChangeEvent = {}

---@enum Engine.UI.InputField.ContentType
Engine.UI.InputField.ContentType = {
  Standard = 0,
  Integer = 1,
  Decimal = 2,
  Alphanumeric = 3,
  Name = 4,
  EmailAddress = 5,
  Password = 6,
  Pin = 7,
}

---@class Engine.UI.InputField.EditMarks: Engine.UI.MaskableGraphic
Engine.UI.InputField.EditMarks = {}

---@enum Engine.UI.InputField.LineType
Engine.UI.InputField.LineType = {
  SingleLine = 0,
  MultiLineSubmit = 1,
  MultiLine = 2,
}

--- Appears with require "Engine.UI.LayoutElement".
---@class Engine.UI.LayoutElement: Engine.EventSystems.UIBehaviour
---@field minWidth number saved
---@field minHeight number saved
---@field preferredWidth number saved
---@field preferredHeight number saved
---@field flexibleWidth number saved
---@field flexibleHeight number saved
---@field ignoreLayout boolean saved
---@field priority integer saved
Engine.UI.LayoutElement = {}

---@class Engine.UI.LayoutGroup: Engine.EventSystems.UIBehaviour
---@field padding Engine.RectOffset saved
---@field childAlignment Engine.TextAnchor saved
Engine.UI.LayoutGroup = {}

---@class Engine.UI.LayoutRebuilder
---@field MarkDirty fun(rect: Engine.RectTransform)
---@field RebuildNow fun(rect: Engine.RectTransform)
---@field PreferredSize fun(rect: Engine.RectTransform): Engine.Vector2
Engine.UI.LayoutRebuilder = {}

---@class Engine.UI.Mask: Engine.EventSystems.UIBehaviour
---@field showGraphic boolean saved
Engine.UI.Mask = {}

---@class Engine.UI.MaskableGraphic: Engine.UI.Graphic
---@field maskable boolean saved
Engine.UI.MaskableGraphic = {}

---@class Engine.UI.MeshEffect: Engine.EventSystems.UIBehaviour
---@field graphic Engine.UI.Graphic? read-only
Engine.UI.MeshEffect = {}

---@class Engine.UI.Outline: Engine.UI.Shadow
Engine.UI.Outline = {}

---@class Engine.UI.RawImage: Engine.UI.MaskableGraphic
---@field texture Engine.Texture? saved
---@field uvRect Engine.Rect saved
Engine.UI.RawImage = {}

---@class Engine.UI.RectMask: Engine.EventSystems.UIBehaviour
Engine.UI.RectMask = {}

---@class Engine.UI.ScrollView: Engine.EventSystems.UIBehaviour
---@field content Engine.RectTransform? saved
---@field viewport Engine.RectTransform? saved
---@field horizontal boolean saved
---@field vertical boolean saved
---@field movementType Engine.UI.ScrollView.MovementType saved
---@field elasticity number saved
---@field inertia boolean saved
---@field decelerationRate number saved
---@field scrollSensitivity number saved
---@field horizontalScrollbar Engine.UI.Scrollbar? saved
---@field verticalScrollbar Engine.UI.Scrollbar? saved
---@field autoHideScrollbars boolean saved
---@field onValueChanged Engine.UI.ScrollView.ChangeEvent? saved
---@field velocity Engine.Vector2
---@field normalizedPosition Engine.Vector2
---@field isDragging boolean read-only
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field StopMovement fun(self: Engine.UI.ScrollView)
---@field SetContentPosition fun(self: Engine.UI.ScrollView, position: Engine.Vector2)
---@field OnInitializePotentialDrag fun(self: Engine.UI.ScrollView, event: Engine.EventSystems.PointerEventData)
---@field OnBeginDrag fun(self: Engine.UI.ScrollView, event: Engine.EventSystems.PointerEventData)
---@field OnDrag fun(self: Engine.UI.ScrollView, event: Engine.EventSystems.PointerEventData)
---@field OnEndDrag fun(self: Engine.UI.ScrollView, event: Engine.EventSystems.PointerEventData)
---@field OnScroll fun(self: Engine.UI.ScrollView, event: Engine.EventSystems.PointerEventData)
Engine.UI.ScrollView = {}

---@class Engine.UI.ScrollView.ChangeEvent: Engine.Events.EventBase
---@field New fun(): Engine.UI.ScrollView.ChangeEvent?
---@overload fun(): Engine.UI.ScrollView.ChangeEvent?
Engine.UI.ScrollView.ChangeEvent = {}

---@enum Engine.UI.ScrollView.MovementType
Engine.UI.ScrollView.MovementType = {
  Unrestricted = 0,
  Elastic = 1,
  Clamped = 2,
}

---@class Engine.UI.Scrollbar: Engine.UI.TrackControl
---@field size number saved
---@field stepCount integer saved
---@field value number saved
---@field onValueChanged Engine.UI.Scrollbar.ChangeEvent? saved
---@field SetValueSilently fun(self: Engine.UI.Scrollbar, value: number)
Engine.UI.Scrollbar = {}

---@class Engine.UI.Scrollbar.ChangeEvent: Engine.Events.EventBase
---@field New fun(): Engine.UI.Scrollbar.ChangeEvent?
---@overload fun(): Engine.UI.Scrollbar.ChangeEvent?
Engine.UI.Scrollbar.ChangeEvent = {}

---@class Engine.UI.Selectable: Engine.EventSystems.UIBehaviour
---@field interactable boolean saved
---@field isUsable boolean read-only
---@field transition Engine.UI.Selectable.Transition saved
---@field targetGraphic Engine.UI.Graphic? saved
---@field image Engine.UI.Image? read-only
---@field fadeSeconds number saved
---@field navigable boolean saved
---@field normalColor Engine.Color saved
---@field highlightedColor Engine.Color saved
---@field pressedColor Engine.Color saved
---@field disabledColor Engine.Color saved
---@field highlightedSprite Engine.Sprite? saved
---@field pressedSprite Engine.Sprite? saved
---@field disabledSprite Engine.Sprite? saved
---@field Select fun(self: Engine.UI.Selectable)
Engine.UI.Selectable = {}

---@enum Engine.UI.Selectable.Transition
Engine.UI.Selectable.Transition = {
  None = 0,
  ColorTint = 1,
  SpriteSwap = 2,
}

---@class Engine.UI.Shadow: Engine.UI.MeshEffect
---@field color Engine.Color saved
---@field distance Engine.Vector2 saved
---@field useGraphicAlpha boolean saved
Engine.UI.Shadow = {}

---@class Engine.UI.Slider: Engine.UI.TrackControl
---@field fill Engine.RectTransform? saved
---@field maxValue number saved
---@field minValue number saved
---@field wholeNumbers boolean saved
---@field value number saved
---@field normalizedValue number
---@field onValueChanged Engine.UI.Slider.ChangeEvent? saved
---@field SetValueSilently fun(self: Engine.UI.Slider, value: number)
Engine.UI.Slider = {}

---@class Engine.UI.Slider.ChangeEvent: Engine.Events.EventBase
---@field New fun(): Engine.UI.Slider.ChangeEvent?
---@overload fun(): Engine.UI.Slider.ChangeEvent?
Engine.UI.Slider.ChangeEvent = {}

---@class Engine.UI.Text: Engine.UI.MaskableGraphic
---@field text string saved
---@field font Engine.Font? saved
---@field fontStyle Engine.FontStyle saved
---@field fontSize integer saved
---@field lineSpacing number saved
---@field richText boolean saved
---@field alignment Engine.TextAnchor saved
---@field alignByGeometry boolean saved
---@field horizontalOverflow Engine.HorizontalWrapMode saved
---@field verticalOverflow Engine.VerticalWrapMode saved
---@field bestFit boolean saved
---@field bestFitMinSize integer saved
---@field bestFitMaxSize integer saved
---@field preferredWidth number read-only
---@field preferredHeight number read-only
---@field pixelsPerUnit number read-only
---@field generated Engine.GeneratedText? read-only
---@field shownFontSize integer read-only
---@field lineCount integer read-only
Engine.UI.Text = {}

---@class Engine.UI.Toggle: Engine.UI.Selectable
---@field isOn boolean saved
---@field checkmark Engine.UI.Graphic? saved
---@field group Engine.UI.ToggleGroup? saved
---@field onValueChanged Engine.UI.Toggle.ChangeEvent? saved
---@field SetOnSilently fun(self: Engine.UI.Toggle, on: boolean)
Engine.UI.Toggle = {}

---@class Engine.UI.Toggle.ChangeEvent: Engine.Events.EventBase
---@field New fun(): Engine.UI.Toggle.ChangeEvent?
---@overload fun(): Engine.UI.Toggle.ChangeEvent?
Engine.UI.Toggle.ChangeEvent = {}

---@class Engine.UI.ToggleGroup: Engine.EventSystems.UIBehaviour
---@field allowSwitchOff boolean saved
---@field activeToggle Engine.UI.Toggle? read-only
---@field SwitchAllOff fun(self: Engine.UI.ToggleGroup)
Engine.UI.ToggleGroup = {}

---@class Engine.UI.TrackControl: Engine.UI.Selectable
---@field direction Engine.UI.TrackControl.Direction saved
---@field handle Engine.RectTransform? saved
Engine.UI.TrackControl = {}

---@enum Engine.UI.TrackControl.Direction
Engine.UI.TrackControl.Direction = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

--- Appears with require "Engine.UI.VerticalLayoutGroup".
---@class Engine.UI.VerticalLayoutGroup: Engine.UI.HorizontalOrVerticalLayoutGroup
Engine.UI.VerticalLayoutGroup = {}

---@class Engine.Vector2
---@field x number
---@field y number
---@field zero Engine.Vector2 class-wide read-only
---@field one Engine.Vector2 class-wide read-only
---@field length number read-only
---@field normalized Engine.Vector2 read-only
---@field Lerp fun(from: Engine.Vector2, to: Engine.Vector2, t: number): Engine.Vector2
---@field Dot fun(a: Engine.Vector2, b: Engine.Vector2): number
---@field Distance fun(a: Engine.Vector2, b: Engine.Vector2): number
---@field New fun(x?: number, y?: number): Engine.Vector2
---@overload fun(x?: number, y?: number): Engine.Vector2
Engine.Vector2 = {}

---@class Engine.Vector3
---@field x number
---@field y number
---@field z number
---@field zero Engine.Vector3 class-wide read-only
---@field one Engine.Vector3 class-wide read-only
---@field length number read-only
---@field normalized Engine.Vector3 read-only
---@field Cross fun(a: Engine.Vector3, b: Engine.Vector3): Engine.Vector3
---@field Lerp fun(from: Engine.Vector3, to: Engine.Vector3, t: number): Engine.Vector3
---@field Dot fun(a: Engine.Vector3, b: Engine.Vector3): number
---@field Distance fun(a: Engine.Vector3, b: Engine.Vector3): number
---@field New fun(x?: number, y?: number, z?: number): Engine.Vector3
---@overload fun(x?: number, y?: number, z?: number): Engine.Vector3
Engine.Vector3 = {}

---@class Engine.Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field zero Engine.Vector4 class-wide read-only
---@field one Engine.Vector4 class-wide read-only
---@field length number read-only
---@field normalized Engine.Vector4 read-only
---@field Lerp fun(from: Engine.Vector4, to: Engine.Vector4, t: number): Engine.Vector4
---@field Dot fun(a: Engine.Vector4, b: Engine.Vector4): number
---@field Distance fun(a: Engine.Vector4, b: Engine.Vector4): number
---@field New fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4
---@overload fun(x?: number, y?: number, z?: number, w?: number): Engine.Vector4
Engine.Vector4 = {}

---@enum Engine.VerticalWrapMode
Engine.VerticalWrapMode = {
  Truncate = 0,
  Overflow = 1,
}

---@class Engine.Video.VideoClip: Engine.Asset
Engine.Video.VideoClip = {}

---@class Engine.Video.VideoPlayer: Engine.ScriptComponent
---@field clip Engine.Video.VideoClip? saved
---@field url string saved
---@field playOnEnable boolean saved
---@field loop boolean saved
---@field mute boolean saved
---@field volume number saved
---@field speed number saved
---@field targetTexture Engine.RenderTexture? saved
---@field texture Engine.Texture2D? read-only
---@field time number
---@field isPrepared boolean read-only
---@field isPlaying boolean read-only
---@field width integer read-only
---@field height integer read-only
---@field length number read-only
---@field frameRate number read-only
---@field hasSound boolean read-only
---@field onPrepared Engine.Events.EventBase read-only
---@field onEnded Engine.Events.EventBase read-only
---@field onError Engine.Events.EventBase read-only
---@field onFrame Engine.Events.EventBase read-only
---@field onSeeked Engine.Events.EventBase read-only
---@field Prepare fun(self: Engine.Video.VideoPlayer)
---@field Play fun(self: Engine.Video.VideoPlayer)
---@field Pause fun(self: Engine.Video.VideoPlayer)
---@field Stop fun(self: Engine.Video.VideoPlayer)
Engine.Video.VideoPlayer = {}

---@class Engine.WebForm: Standard.Object
---@field contentType string read-only
---@field data Standard.Bytes? read-only
---@field AddField fun(self: Engine.WebForm, name: string, value: string)
---@field AddFile fun(self: Engine.WebForm, name: string, bytes: Standard.Bytes|string, fileName?: string, contentType?: string)
---@field New fun(): Engine.WebForm?
---@overload fun(): Engine.WebForm?
Engine.WebForm = {}

---@class EraseHandler: Engine.ScriptComponent
---@field eraseFinishEvent (fun())?
---@field dragDownEvent (fun(event: Engine.EventSystems.PointerEventData))?
---@field dragEvent (fun(event: Engine.EventSystems.PointerEventData))?
---@field dragUpEvent (fun(event: Engine.EventSystems.PointerEventData))?
---@field eraseDoingEvent (fun(erased: number))?
---@field isFinish boolean
---@field eraseImage Engine.UI.RawImage?
---@field eraseTexture Engine.Texture2D?
---@field mainCamera Engine.Camera? saved
---@field OnPointerDown fun(self: EraseHandler, event: Engine.EventSystems.PointerEventData)
---@field OnDrag fun(self: EraseHandler, event: Engine.EventSystems.PointerEventData)
---@field OnPointerUp fun(self: EraseHandler, event: Engine.EventSystems.PointerEventData)
EraseHandler = {}
-- in templates only: brushRadius integer
-- in templates only: finishPercent number
-- in templates only: drawOffset number

---@class EventTriggerListener: Engine.EventSystems.EventTrigger

---@enum Fanpai_Fangxiang
local _ = {
  LEFT = 1,
  RIGHT = 2,
  UP = 4,
  DOWN = 8,
}

---@class FileUtility
---@field packagedDataPath string class-wide read-only
---@field textDecode Standard.Bytes? class-wide
---@field SaveFile fun(fullPath: string, bytes: Standard.Bytes|string, append: boolean): boolean
---@field SaveFile fun(path: string, content: string): boolean
---@field EncryptFilePath fun(path: string): string
---@field DecryptFilePath fun(path: string): string
---@field Test fun()
---@field SaveToPersistenDataPath fun(path?: string, bytes?: Standard.Bytes|string)
---@field Exists fun(path?: string): boolean
---@field DirectoryExists fun(path?: string): boolean
---@field DeleteDirectory fun(directory: string, includeSelfDirectory?: boolean): boolean
---@field DirectoryDelete fun(path: string, recursive?: boolean): boolean
---@field GetFileName fun(directory: string, list?: Standard.Object): boolean
---@field GetDirectoryFiles fun(directory: string, list?: Standard.Object): any
---@field GetDirectorFilesSize fun(directory: string): integer
---@field GetFilesSize fun(file: string): integer
---@field GetDirectories fun(directory: string): List<string>
---@field DirectoryMove fun(path: string, newPath: string): boolean
---@field DirectoryCreate fun(path: string)
---@field Delete fun(path: string): boolean
---@field WriteAllText fun(path: string, content?: string)
---@field ReadAllText fun(path: string): string
---@field ReadAllBytes fun(path: string): Standard.Bytes?
---@field Copy fun(sourcePath: string, targetPath: string): boolean
---@field DownloadFile fun(serverUrl: string, saveFile: string, onDownload?: (fun(message: string)), onProgress?: (fun(progress: number)))
---@field DownloadFileWithWebRequest fun(serverUrl: string, saveFile: string, onDownload?: (fun(message: string)), onProgress?: (fun(progress: number)))
---@field Decompress7ZipAsync fun(sourceFile: string, extractFileDirectory: string, largeFiles: boolean, fullPaths: boolean, onResult?: (fun(result: integer)), onProgress?: (fun(entries: integer)))
---@field CompressDirAsync fun(sourceDir: string, levelOfCompression: integer, zipArchive: string, includeRoot: boolean, onResult?: (fun(result: integer)))
---@field DecompressZip fun(sourceFile: string, extractFileDirectory: string, largeFiles?: boolean, fullPaths?: boolean): integer
---@field Decompress7Zip fun(sourceFile: string, extractFileDirectory: string, largeFiles?: boolean, fullPaths?: boolean): integer
---@field CompressFir fun(levelOfCompression: integer, zipArchive: string, inFilePath: string, append?: boolean, fileName?: string, comment?: string)
---@field CompressFirAsync fun(levelOfCompression: integer, zipArchive: string, inFilePath: string, append?: boolean, fileName?: string, comment?: string)
---@field CompressDir fun(sourceDir: string, levelOfCompression: integer, zipArchive: string, includeRoot?: boolean)
LuaBridge.FileUtility = {}

---@class FlipController: Engine.ScriptComponent
---@field handCards List<Engine.UI.Image> saved
---@field OnFlip Engine.Events.Event? saved
---@field init fun(self: FlipController, cards: List<string>|(string)[])
---@field ClosePanel fun(self: FlipController)
---@field onValueChange fun(self: FlipController, value: number)
-- in templates only: anim Engine.ClipPlayer
-- in templates only: meshRender Engine.Renderer

---@class GameAsset.AssetBundleManager: SingletonProject_GameAsset_AssetBundleManager
---@field onEventFn function?
---@field loadAssetBundleNeedCRC boolean
---@field loadAssetBundleCheckInManifest boolean
---@field Initialize fun(self: GameAsset.AssetBundleManager)
---@field LoadCRCTable fun(self: GameAsset.AssetBundleManager, path: string, assetName: string): boolean
---@field LoadAssetBundle fun(self: GameAsset.AssetBundleManager, path: string): LoadedAssetBundle?
---@field LoadAssetBundleAsync fun(self: GameAsset.AssetBundleManager, path: string, assetName?: string, callback?: (fun(record: LoadedAssetBundle))): LoadedAssetBundle?
---@field GetOrGenerateLoadedAssetBundle fun(self: GameAsset.AssetBundleManager, path: string, isManifest: boolean, asyncLoad: boolean): LoadedAssetBundle?
---@field GetDependAssetBundles fun(self: GameAsset.AssetBundleManager, path: string, asyncLoad: boolean): List<LoadedAssetBundle>?
---@field GetAssetBundleAbstractFilePath fun(path: string): string
---@field LoadAssetBundleFromFile fun(path: string): Engine.AssetBundle?
---@field LoadAssetBundleFromFileAsync fun(path: string): Engine.AssetBundleLoad?
---@field UnLoadLoadedAssetBundle fun(self: GameAsset.AssetBundleManager, record: LoadedAssetBundle, unloadAllLoadedObjects: boolean, force: boolean)
---@field UnLoadAssetBundle fun(self: GameAsset.AssetBundleManager, path: string, unloadAllLoadedObjects: boolean)
---@field Reset fun(self: GameAsset.AssetBundleManager, unloadAssetBundle: boolean)
---@field ResetPackage fun(self: GameAsset.AssetBundleManager, package: string, unloadAssetBundle: boolean)
---@field PackageHaveLoad fun(self: GameAsset.AssetBundleManager, package: string, ignored?: boolean): boolean
---@field GetPackageHaveLoadeds fun(self: GameAsset.AssetBundleManager, package: string, ignored?: boolean): List<string>
---@field GetDependPackages fun(self: GameAsset.AssetBundleManager, path: string): List<string>
---@field AssetBundleIsInManifest fun(self: GameAsset.AssetBundleManager, path: string): boolean
---@field AssetBundleExist fun(self: GameAsset.AssetBundleManager, path: string): boolean
---@field AssetBundleIsLoaded fun(self: GameAsset.AssetBundleManager, path: string): boolean
---@field AssetBundlesIsLoadedOnly fun(self: GameAsset.AssetBundleManager, paths?: List<string>|(string)[]): boolean
---@field AssetBundleIsLoadedOnly fun(self: GameAsset.AssetBundleManager, path: string): boolean
---@field LuaAssetBundleIsLoaded fun(self: GameAsset.AssetBundleManager, path: string): boolean
---@field GetFromAssetBundle fun(self: GameAsset.AssetBundleManager, path: string, name: string, kind: table|string): Engine.Object?
---@field GetFontFromAssetBundle fun(self: GameAsset.AssetBundleManager, path: string, assetName: string): Engine.Font?
---@field LoadBytesFromPackagedData fun(self: GameAsset.AssetBundleManager, filePath: string, assetName: string): Standard.Bytes?
---@field GetFullManifest fun(self: GameAsset.AssetBundleManager): Engine.BundleManifest?
---@field GetLoadedAssetBundleDic fun(self: GameAsset.AssetBundleManager): Map<string, LoadedAssetBundle>
---@field AddToLoadedDic fun(self: GameAsset.AssetBundleManager, path: string, record: LoadedAssetBundle): boolean
---@field RemoveFromLoadedDic fun(self: GameAsset.AssetBundleManager, record: LoadedAssetBundle): boolean
LuaBridge.AssetBundleManager = {}

--- Appears with require "GameAsset.SimulateLoadedAssetBundle".
---@class GameAsset.SimulateLoadedAssetBundle: LoadedAssetBundle
---@field New fun(source?: any, path: string): GameAsset.SimulateLoadedAssetBundle?
---@overload fun(source?: any, path: string): GameAsset.SimulateLoadedAssetBundle?
LuaBridge.SimulateLoadedAssetBundle = {}

---@class GameByteArray: Standard.Object
---@field dataBuffer Standard.Bytes?
---@field ToString fun(self: GameByteArray): string
---@field New fun(): GameByteArray?
---@overload fun(): GameByteArray?
GameByteArray = {}

---@class GameConfigNet: Standard.Object
---@field httpIpDatas Map<GameConfigNet.IPAdress, string>
---@field ipAdressType GameConfigNet.IPAdress saved
---@field httpApiUrl string? saved

---@enum GameConfigNet.IPAdress
local _ = {
  Userdefined = 0,
  Test = 1,
  Production = 2,
  End = 3,
}

---@class GameConfigProject: SceneSingletonProject_GameConfigProject
---@field netClientStateLogShow boolean saved
---@field netLogSendServerShow boolean saved
---@field netTransferDataShow boolean saved
---@field commonLogShow boolean saved
---@field warningLogShow boolean saved
---@field errorLogShow boolean saved
---@field net GameConfigNet? saved
---@field developmentMode boolean saved
---@field testView boolean saved
---@field isIosEnterprise boolean saved
---@field channel string? saved
---@field showPackage string? saved
---@field customData string? saved
---@field assetBundleFilePathEncrypt boolean saved
---@field luaScriptProcess boolean saved
---@field assetLoadType integer saved
---@field asyncFileOperationCallback function?
---@field httpApiUrl string? read-only
---@field ipAdressType GameConfigNet.IPAdress read-only
---@field SetIPAdress fun(self: GameConfigProject, type: GameConfigNet.IPAdress)
LuaBridge.GameConfigProject = {}

---@class GameEventListener: Engine.ScriptComponent
---@field gameEventCollector UIExtend.GameEventCollector? saved
---@field gameModule GameModule? saved

--- Appears with require "GameEventTriggerClickListener".
---@class GameEventTriggerClickListener: GameEventListener
---@field OnPointerClick fun(self: GameEventTriggerClickListener, event: Engine.EventSystems.PointerEventData)
---@field OnPointerDown fun(self: GameEventTriggerClickListener, event: Engine.EventSystems.PointerEventData)
---@field OnPointerUp fun(self: GameEventTriggerClickListener, event: Engine.EventSystems.PointerEventData)
LuaBridge.GameEventTriggerClickListener = {}

---@class GameEventTriggerDragListener: GameEventListener
-- in templates only: scroll Engine.UI.ScrollView

---@class GameEventTriggerDragScrollListener: GameEventListener
-- in templates only: scroll Engine.UI.ScrollView
-- in templates only: bScrollHor boolean
-- in templates only: fMoveJudge number

---@class GameInit: Binding.Client
---@field timer Timer222?
---@field downpanel DownloadPanel?
---@field startLuaName string saved
---@field Stype ServerType saved
---@field openDebug boolean saved
---@field version string? saved
---@field openFCM boolean saved
---@field flip Engine.AnimationCurve? saved
---@field encryptFilePathHeadStr string class-wide
---@field WaitResponse boolean class-wide
---@field obj_block Engine.SceneObject? class-wide
---@field LuaEnv Binding.State? class-wide read-only
---@field Restart fun(self: GameInit)
---@field ReloadCurScene fun()
---@field ReloadCurScene fun(self: GameInit)
---@field Destroy fun(self: GameInit)
GameInit = {}
-- in templates only: serverAddress string

--- Appears with require "GameModule".
---@class GameModule: UIExtend.GameEventSource
---@field componentCache List<ComponentCache>? saved
---@field m_canvasList List<CanvasData>? saved
---@field canvasRoot Engine.Canvas?
---@field rendererSortingList List<RendererSorting>?
---@field InitComponent fun(self: GameModule, viewTable: table)
---@field SetLayers fun(self: GameModule)
---@field SetRendererSortingOrder fun(self: GameModule)
LuaBridge.GameModule = {}

---@class GameRoot: SceneSingletonProject_GameRoot
-- in templates only: m_MatchWidthOrHeight number

---@class GameViewHandler: Engine.ScriptComponent

---@class GlyphRow: Engine.ScriptComponent
---@field imageList List<Engine.UI.Image>
---@field mode TextWrap.WrapMode
---@field interval number
---@field NumCount integer
---@field TextChange fun(self: GlyphRow)
---@field NumChange fun(self: GlyphRow)
---@field GetDigit fun(self: GlyphRow, number: integer): integer
---@field SetDigitStr fun(self: GlyphRow, symbols: Standard.List, number: integer)
-- in templates only: mText string
-- in templates only: mNum integer
-- in templates only: mMode TextWrap.WrapMode
-- in templates only: mInterval number
-- in templates only: numCount integer
-- in templates only: mImageSize Engine.Vector2

---@class GridData: Engine.ScriptComponent
-- in templates only: btn Engine.UI.Button
-- in templates only: alpha number
-- in templates only: wakeup boolean

---@class HelpFun
---@field m_SpriteList Map<string, Engine.Sprite> class-wide
---@field LogWithColor fun(color: string, message?: string)
---@field LogMain fun(message?: string)
---@field LogErrorMain fun(message?: string)
---@field LogTime fun(name: string)
---@field DownLoadAndSetImage fun(url?: string, image?: Engine.UI.Image)
---@field DownLoadImage fun(url?: string, callback?: (fun(sprite: Engine.Sprite)))
---@field HttpGetMessage fun(url: string, callback?: (fun(status: integer, text: string)))
---@field HttpGetFileMsg fun(url: string, callback?: (fun(status: integer, text: string)))
---@field HttpOnlyGetMessage fun(url: string): string
---@field GetTxtMessage fun(url: string, defaultText?: string, outTime: number): string?
---@field GetHttpTxt fun(url: string, callback?: (fun(succeeded: string, text: string)))
---@field PostWebRequest fun(url: string, parameters: string, callback?: (fun(response: string)))
---@field IsFileExists fun(path?: string): boolean
---@field DeleteFile fun(path?: string)
---@field DeleteDirectory fun(path?: string)
---@field CreateDirectory fun(path: string)
---@field StreamToByte fun(stream: Standard.Stream): Standard.Bytes?
---@field SpliteStr fun(text: string, character: string): List<string>
---@field SpliteStr fun(text: string, code: integer): List<string>
---@field SplitString fun(text: string, separators: string): List<string>
---@field GetNumberByString fun(text?: string): number
---@field Get1970TimeStamp fun(): number
---@field DeleteAllChild fun(node?: Engine.Transform)
---@field SetUILayer fun(object?: Engine.SceneObject, layer: integer)
---@field ObjectIsNull fun(object?: Standard.Object): boolean
---@field GetQRCodeForUrl fun(text: string, width: integer, height: integer): Engine.Sprite?
---@field GetAngle fun(from: Engine.Vector3, to: Engine.Vector3): number
---@field PassEvent fun(event: Engine.EventSystems.PointerEventData, eventType: string, unused?: string)
HelpFun = {}

---@enum HelpFun.VERSION_STATE
local _ = {
  ERROR = -1,
  EQUAL = 0,
  NEW = 1,
  OLD = 2,
}

---@class HttpClient: Standard.Object
---@field serverip string? class-wide
---@field Account string? class-wide
---@field Session string? class-wide
---@field Default (fun(headers: Map<string, string>, text: string))? class-wide
---@field gameinit GameInit? class-wide
---@field DoRequest fun(method?: string, reqCode?: string, param?: string, data?: string, callback?: (fun(success: boolean, text: string)), waitResponse: boolean)
---@field AddCallback fun(reqCode?: string, handler?: (fun(headers: Map<string, string>, text: string))): boolean
---@field LoopSend fun(): Engine.Routine
---@field GetAccount fun(): boolean
---@field GetPlayerUid fun(): string
---@field DeleAccount fun()
---@field GetLocalData fun(): string
---@field SaveLocalData fun(json?: string)
---@field New fun(): HttpClient?
---@overload fun(): HttpClient?
HttpClient = {}

---@class ImageFlashing: Engine.ScriptComponent
-- in templates only: image Engine.UI.Image
-- in templates only: isAdd boolean
-- in templates only: flashingFrequency number

---@class ImageFlashing2: ImageFlashing

---@class ImageReverseActive: Engine.ScriptComponent
---@field SetReverseActive fun(self: ImageReverseActive, toggleState: boolean)

---@class InterstitialAdMgr: Standard.Object
---@field GetInstance fun(): InterstitialAdMgr
---@field showInterstitialAd fun(self: InterstitialAdMgr, placementId: string, callback?: (fun(state: integer)))
---@field load fun(self: InterstitialAdMgr)
---@field onAdLoad fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field onAdLoadFail fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field onShow fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field onAdClick fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field onAdClose fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field startVideoPlayback fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field endVideoPlayback fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field failVideoPlayback fun(self: InterstitialAdMgr, event: Engine.AdEvent)
---@field onAdShowFail fun(self: InterstitialAdMgr, event: Engine.AdEvent)
InterstitialAdMgr = {}

---@class KeshSecurity
---@field g_SendByteMap Standard.Bytes? class-wide
---@field g_RecvByteMap Standard.Bytes? class-wide
---@field EncodeData fun(data?: Standard.Bytes)
---@field DecodeData fun(data?: Standard.Bytes)
---@field Encrypt3DES fun(text: string, passPhrase?: string, encoding?: string): string
---@field Decrypt3DES fun(text: string, passPhrase?: string, encoding?: string): string
---@field Md5Encrypt fun(text: string): string
---@field Md5Decrypt fun(text: string): string
KeshSecurity = {}

---@class LoadedAssetBundle: Standard.Object
---@field assetBundleName string?
---@field assetBundle Engine.AssetBundle?
---@field sprites Map<string, Engine.Sprite>
---@field assetObjects Map<string, Engine.Object>
---@field cacheObject Engine.SceneObject?
---@field dependAssetBundles List<LoadedAssetBundle>?
---@field referencedCount integer
---@field isLoaded boolean
---@field erroMsg string?
---@field onLoaded (fun())?
---@field asyncLoad boolean
---@field isAsyncLoading boolean
---@field isStatic boolean
---@field loadedAssets boolean
---@field assetBundleCreateRequest Engine.AssetBundleLoad?
---@field assetBundleRequest Engine.AssetLoad?
---@field Init fun(self: LoadedAssetBundle, path: string, isAsync: boolean, whenLoaded?: (fun()))
---@field IsLoadedAll fun(self: LoadedAssetBundle): boolean
---@field Reset fun(self: LoadedAssetBundle)
---@field UnloadAssetBundle fun(self: LoadedAssetBundle, unloadAllLoadedObjects: boolean)
---@field LoadAllAssets fun(self: LoadedAssetBundle)
---@field GetAsset fun(self: LoadedAssetBundle, name: string, search: boolean): Engine.Object?
---@field GetAsset fun(self: LoadedAssetBundle, name: string, search: boolean, kind: table|string): Engine.Object?
---@field GetAssetAsync fun(self: LoadedAssetBundle, name: string, findIndependAssetBundles: boolean, callback?: (fun(asset: Engine.Object)), type?: table|string)
---@field New fun(path: string, asyncLoad: boolean): LoadedAssetBundle?
---@overload fun(path: string, asyncLoad: boolean): LoadedAssetBundle?
LuaBridge.LoadedAssetBundle = {}

---@class Logger
---@field Log fun(message?: any)
---@field Warning fun(message?: any)
---@field Error fun(message?: any)
---@field Assert fun(message?: any)
---@field Exception fun(message?: any)
Logger = {}

---@class LoopBaseNode: Engine.EventSystems.UIBehaviour
---@field index integer
---@field data any
---@field onDataChange LoopScrollView.OnDataChangeEvent? saved
---@field m_trans Engine.Transform read-only
---@field m_loopScrollView LoopScrollView? read-only
---@field OnDataChange fun(self: LoopBaseNode)
---@field OnPointerDown fun(self: LoopBaseNode, event: Engine.EventSystems.PointerEventData)
---@field OnPointerUp fun(self: LoopBaseNode, event: Engine.EventSystems.PointerEventData)
---@field OnPointerClick fun(self: LoopBaseNode, event: Engine.EventSystems.PointerEventData)
LuaBridge.LoopBaseNode = {}

---@class LoopScrollView: Engine.ScriptComponent
---@field item2Item boolean saved
---@field OnItemClick (fun(node: LoopBaseNode, event: Engine.EventSystems.PointerEventData))?
---@field OnItemPress (fun(node: LoopBaseNode, pressed: boolean, event: Engine.EventSystems.PointerEventData))?
---@field OnDataChange LoopScrollView.OnDataChangeEvent? saved
---@field onValueChanged LoopScrollView.OnContentPosChangeEvent? saved
---@field needItemEvent boolean saved
---@field needCenter boolean saved
---@field m_currentIndex integer
---@field allowDrag boolean saved
---@field cellScale number read-only
---@field directionPos number read-only
---@field scale integer read-only
---@field pageCount integer read-only
---@field pageScale integer read-only
---@field instantiateSize Engine.Vector2 read-only
---@field instantiateCount integer read-only
---@field canDrag boolean read-only
---@field instantiateItems List<Engine.RectTransform> read-only
---@field maxPrevPos number read-only
---@field m_cellRect Engine.Vector2 saved
---@field SetData fun(self: LoopScrollView, data: List<any>|(any)[], defaultIndex?: integer)
---@field MoveToIndex fun(self: LoopScrollView, index: integer)
---@field GetBaseNodeByIndex fun(self: LoopScrollView, index: integer): LoopBaseNode?
LuaBridge.LoopScrollView = {}
-- in templates only: m_cell Engine.RectTransform
-- in templates only: m_page Engine.Vector2
-- in templates only: m_direction LoopScrollView.Direction
-- in templates only: m_bufferNo integer

---@enum LoopScrollView.Direction
local _ = {
  Horizontal = 0,
  Vertical = 1,
}

---@class LoopScrollView.OnContentPosChangeEvent: Engine.Events.EventBase
---@field New fun(): LoopScrollView.OnContentPosChangeEvent?
---@overload fun(): LoopScrollView.OnContentPosChangeEvent?
LuaBridge.OnContentPosChangeEvent = {}

---@class LoopScrollView.OnDataChangeEvent: Engine.Events.Event_LoopBaseNode
---@field New fun(): LoopScrollView.OnDataChangeEvent?
---@overload fun(): LoopScrollView.OnDataChangeEvent?
LuaBridge.OnDataChangeEvent = {}

---@class LuaHelper
---@field GetLayerMask fun(names: string): integer
---@field GetAngle fun(p1x: number, p1y: number, p2x: number, p2y: number): number
---@field GetUTF8String fun(bytes: Standard.Bytes|string): string
---@field GetBytes fun(text: string): Standard.Bytes?
---@field LoadFromMemory fun(bytes: Standard.Bytes|string): Engine.AssetBundle?
---@field GCCollect fun()
---@field StringToHash fun(name: string): integer
---@field ReleaseLuaFn fun(function?: function)
---@field SetTextColor fun(text: Engine.UI.Text, color: string)
---@field SetImageColor fun(image: Engine.UI.Image, color: string)
---@field StringToColor fun(text: string): Engine.Color
LuaBridge.LuaHelper = {}

---@class MainThreadDispatcher: Engine.ScriptComponent
---@field instance MainThreadDispatcher class-wide read-only
---@field AddRoutine fun(self: MainThreadDispatcher, routine?: Engine.Resumable)
---@field AddAction fun(self: MainThreadDispatcher, action?: (fun()))
---@field AddLuaAction fun(self: MainThreadDispatcher, function?: function)
LuaBridge.MainThreadDispatcher = {}

---@class MapData: Standard.Object
---@field crdList List<Crd>
---@field row integer
---@field col integer
---@field originX number
---@field originY number
---@field gridangle number
---@field GetCrd fun(self: MapData, r: integer, c: integer): Crd?
---@field New fun(row: integer, col: integer, origin: Engine.Vector2, gridangle: number, halfhigh: number): MapData?
---@overload fun(row: integer, col: integer, origin: Engine.Vector2, gridangle: number, halfhigh: number): MapData?
MapData = {}

---@class MultipleLinkButton: Engine.ScriptComponent
---@field ClickEvent (fun())?
---@field Start fun(self: MultipleLinkButton)
---@field Update fun(self: MultipleLinkButton)
---@field GetUnderlinePropertys fun(self: MultipleLinkButton): List<UnderlineProperty>
---@field GetWidth fun(self: MultipleLinkButton, start: integer, characters: List<Engine.GeneratedCharacter>|(Engine.GeneratedCharacter)[]): number
---@field GetTextAnchorPivot fun(self: MultipleLinkButton, alignment: Engine.TextAnchor): Engine.Vector2
---@field CreateUnderLines fun(self: MultipleLinkButton, underlines: List<UnderlineProperty>|(UnderlineProperty)[])
---@field OnPointerDown fun(self: MultipleLinkButton, event?: Engine.EventSystems.PointerEventData)
---@field OnPointerUp fun(self: MultipleLinkButton, event?: Engine.EventSystems.PointerEventData)
MultipleLinkButton = {}

---@class OSSTool: VoiceClient
---@field Instance OSSTool class-wide read-only
---@field IsInit boolean read-only
---@field OnUploadFinish (fun(key: string))?
---@field OnUploadError (fun(key: string))?
---@field Init fun(self: OSSTool, jsonparam: string)
---@field New fun(): OSSTool?
---@overload fun(): OSSTool?
OSSTool = {}

---@class PathFind
---@field mapData MapData? class-wide
---@field Row integer class-wide
---@field Col integer class-wide
---@field Origin Engine.Vector2 class-wide
---@field Angle number class-wide
---@field HalfHigh number class-wide
---@field Init fun()
---@field LoadMapData fun()
---@field FindPath fun(x1: integer, y1: integer, x2: integer, y2: integer): List<Crd>?
PathFind = {}

---@class ProvinceView: Engine.ScriptComponent
---@field Init fun(self: ProvinceView, speed: number, smallest: number, largest: number, distanceX: number, distanceY: number)
---@field SetItemCenter fun(self: ProvinceView, x: number, y: number)
---@field SetMoveSpeed fun(self: ProvinceView, speed: number)
---@field SetScaleMin fun(self: ProvinceView, scale: number)
---@field SetScaleMax fun(self: ProvinceView, scale: number)
---@field SetMoveDistance fun(self: ProvinceView, x: number, y: number)
-- in templates only: item Engine.Transform
-- in templates only: scaleMin number
-- in templates only: scaleMax number
-- in templates only: curScale number
-- in templates only: moveSpeed number
-- in templates only: moveDistanceX number
-- in templates only: moveDistanceY number
-- in templates only: itemCenterX number
-- in templates only: itemCenterY number

---@class RendererSorting: Engine.ScriptComponent
-- in templates only: initialSortLayer integer
-- in templates only: renderer Engine.Renderer
-- in templates only: gameModule GameModule

---@class RewardedVideoAdMgr: Standard.Object
---@field iswait boolean class-wide
---@field GetInstance fun(): RewardedVideoAdMgr
---@field showVideo fun(self: RewardedVideoAdMgr, placementId: string, callback?: (fun(state: integer)))
---@field load fun(self: RewardedVideoAdMgr)
---@field onAdLoad fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
---@field onAdLoadFail fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
---@field onAdVideoStartEvent fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
---@field onAdVideoEndEvent fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
---@field onAdVideoPlayFail fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
---@field onAdClick fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
---@field onReward fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
---@field onAdVideoClosedEvent fun(self: RewardedVideoAdMgr, event: Engine.AdEvent)
RewardedVideoAdMgr = {}

---@class Rotate: Engine.ScriptComponent
-- in templates only: angle Engine.Vector3

---@class SceneSingletonProject_GameConfigProject: Engine.ScriptComponent
---@field instance GameConfigProject? class-wide read-only
SceneSingletonProject_GameConfigProject = {}

---@class SceneSingletonProject_GameRoot: Engine.ScriptComponent
---@field instance GameRoot? class-wide read-only

---@class ScrollMove: Engine.EventSystems.UIBehaviour
---@field m_Inertia boolean saved
---@field scrollSensitivity number saved
---@field decelerationRate number saved
---@field velocity Engine.Vector2
---@field viewRect Engine.RectTransform read-only
---@field StopMovement fun(self: ScrollMove)
---@field OnInitializePotentialDrag fun(self: ScrollMove, event: Engine.EventSystems.PointerEventData)
---@field OnBeginDrag fun(self: ScrollMove, event: Engine.EventSystems.PointerEventData)
---@field OnDrag fun(self: ScrollMove, event: Engine.EventSystems.PointerEventData)
---@field OnEndDrag fun(self: ScrollMove, event: Engine.EventSystems.PointerEventData)
---@field OnScroll fun(self: ScrollMove, event: Engine.EventSystems.PointerEventData)
LuaBridge.ScrollMove = {}

---@class ScrollRectPf: Engine.UI.ScrollView

---@class ScrollRectPf1: Engine.UI.ScrollView

---@class ScrollViewPage: Engine.ScriptComponent
---@field m_Scrollbar Engine.UI.Scrollbar? saved
---@field m_ScrollRect Engine.UI.ScrollView? saved
---@field ItemList List<Engine.SceneObject> saved
---@field autoPlay boolean saved
---@field currentPage number saved
---@field startPage number saved
---@field endPage number saved
---@field intervalTime number saved
---@field countPage number saved
---@field OnPointerDown fun(self: ScrollViewPage)
---@field OnPointerUp fun(self: ScrollViewPage)
---@field AddItem fun(self: ScrollViewPage, page?: Engine.SceneObject)
---@field DestroyAllItem fun(self: ScrollViewPage)
ScrollViewPage = {}

---@class SecurityUtil
---@field GetMd5HashFromFile fun(path: string): string
---@field GetMd5HashFromStr fun(text: string): string
---@field GetMd5HashFromBytes fun(bytes: Standard.Bytes|string): string
---@field Getmd5JiaMi fun(TimeChuo: string, UserID: string, salt_a: string, salt_b: string): string
---@field DESEncode fun(text?: string, key?: string): string
---@field DESDecode fun(hex?: string, key?: string): string
---@field EncryptBase64 fun(text: string): string
---@field DecryptBase64 fun(text?: string): string?
---@field DecryptString fun(cipherText?: string, key?: string): string?
LuaBridge.SecurityUtil = {}

---@class SecurityUtils
---@field EncryptData fun(source: Standard.Bytes|string, key: Standard.Bytes|string, iv: Standard.Bytes|string): Standard.Bytes?
---@field DecryptData fun(source: Standard.Bytes|string, key: Standard.Bytes|string, iv: Standard.Bytes|string): Standard.Bytes?
---@field DeConfusionKeyIV fun(blob: Standard.Bytes|string): Standard.Bytes?, Standard.Bytes?
---@field GetIpAndCarrier fun(address?: string): string
---@field GetIpAndCarrierFromServer fun(): string
---@field Md5 fun(text: string): string
---@field FindIp fun(carrier?: string): string
---@field FindDomain fun(carrier?: string): string
---@field DownloadSam fun()
---@field DownloadTom fun()
SecurityUtils = {}

---@class ServerListManager: Standard.Object
---@field Instance ServerListManager class-wide read-only
---@field ServerListRet string
---@field OnChangeServerList (fun())?
---@field ChangeDomain fun(self: ServerListManager): boolean
LuaBridge.ServerListManager = {}

---@enum ServerType
local _ = {
  outnet = 0,
}

---@class ShufflingCard: Engine.ScriptComponent
---@field SFCards List<Engine.RectTransform> saved
---@field parentBeginPos Engine.Vector2 saved
---@field parentTargetPos Engine.Vector2 saved
---@field m_callback (fun())?
---@field IsFinish boolean
---@field InitShufflingCard fun(self: ShufflingCard, cards: List<string>|(string)[], action?: (fun()))
---@field InitShufflingSingleCard fun(self: ShufflingCard, cardName: string, action?: (fun()))
---@field EndShufflingCard fun(self: ShufflingCard)
---@field ClosePanel fun(self: ShufflingCard)
---@field OnBeginDragCard fun(self: ShufflingCard, card: Engine.SceneObject, event: Engine.EventSystems.PointerEventData)
---@field OnDragCard fun(self: ShufflingCard, card: Engine.SceneObject, event: Engine.EventSystems.PointerEventData)
---@field OnDragCardEnd fun(self: ShufflingCard, card: Engine.SceneObject, event: Engine.EventSystems.PointerEventData)
ShufflingCard = {}

---@class SimpleAnimControl: Engine.ScriptComponent
-- in templates only: childcount integer
-- in templates only: play boolean
-- in templates only: animObj List<Engine.SceneObject>
-- in templates only: timer number
-- in templates only: rate number
-- in templates only: delay number
-- in templates only: start number
-- in templates only: count integer
-- in templates only: control boolean

---@class SimpleAutoRotation: Engine.ScriptComponent
-- in templates only: dirRotate SimpleAutoRotation.Direction
-- in templates only: rotationType SimpleAutoRotation.RotationType
-- in templates only: angleVectory number
-- in templates only: ingorTime boolean
-- in templates only: partNumARound integer
-- in templates only: stepIntervalTime number

---@enum SimpleAutoRotation.Direction
local _ = {
  Left = 0,
  Right = 1,
}

---@enum SimpleAutoRotation.RotationType
local _ = {
  Smoonth = 0,
  StepByStep = 1,
}

--- Appears with require "SimpleItemBase".
---@class SimpleItemBase: Engine.EventSystems.UIBehaviour
---@field data any
---@field index integer
---@field itemName string?
---@field rectTrasnform Engine.RectTransform read-only
---@field CellHeight integer read-only
SimpleItemBase = {}

--- Appears with require "SimpleScrollView".
---@class SimpleScrollView: Engine.EventSystems.UIBehaviour
---@field itemTotalHeightOrWidth integer
---@field padding Engine.Vector2 saved
---@field OnItemDataChange (fun(item: SimpleItemBase))?
---@field ItemTemplate Engine.SceneObject read-only
---@field ItemContent Engine.Transform read-only
---@field ItemContentRectTransform Engine.RectTransform? read-only
---@field ItemRectTransform Engine.RectTransform? read-only
---@field scrollRect Engine.UI.ScrollView? read-only
---@field ClipHeight integer read-only
---@field ItemToContentOffset integer read-only
---@field SetData fun(self: SimpleScrollView, data?: List<any>|(any)[])
---@field Clear fun(self: SimpleScrollView)
SimpleScrollView = {}

---@class SingletonProject_GameAsset_AssetBundleManager: Standard.Object
---@field instance GameAsset.AssetBundleManager class-wide read-only
---@field New fun()
---@field New fun(): SingletonProject_GameAsset_AssetBundleManager?
---@overload fun(): SingletonProject_GameAsset_AssetBundleManager?
SingletonProject_GameAsset_AssetBundleManager = {}

---@class Skeleton.Animation: Standard.Object
---@field name string saved
---@field duration number saved
Skeleton.Animation = {}
-- in templates only: timelines List<Skeleton.Timeline>
-- in templates only: events List<Skeleton.EventKey>

---@class Skeleton.Bone: Standard.Object
---@field position Engine.Vector2
---@field rotation number
---@field scale Engine.Vector2
Skeleton.Bone = {}

---@class Skeleton.BoneData: Standard.Object
-- in templates only: name string
-- in templates only: parent string
-- in templates only: position Engine.Vector2
-- in templates only: rotation number
-- in templates only: scale Engine.Vector2

---@class Skeleton.EventKey: Standard.Object
-- in templates only: time number
-- in templates only: name string

---@class Skeleton.SkeletonData: Engine.Asset
---@field GetAnimation fun(self: Skeleton.SkeletonData, name: string): Skeleton.Animation
Skeleton.SkeletonData = {}
-- in templates only: bones List<Skeleton.BoneData>
-- in templates only: slots List<Skeleton.SlotData>
-- in templates only: animations List<Skeleton.Animation>

---@class Skeleton.SkeletonGraphic: Engine.UI.MaskableGraphic
---@field skeletonData Skeleton.SkeletonData? saved
---@field startingAnimation string saved
---@field startingLoop boolean saved
---@field timeScale number saved
---@field onEvent Engine.Events.Event_string? read-only
---@field Initialize fun(self: Skeleton.SkeletonGraphic, overwrite: boolean)
---@field SetAnimation fun(self: Skeleton.SkeletonGraphic, track: integer, name: string, loops: boolean): Skeleton.TrackEntry?
---@field ClearTrack fun(self: Skeleton.SkeletonGraphic, track: integer)
---@field GetBone fun(self: Skeleton.SkeletonGraphic, name: string): Skeleton.Bone?
Skeleton.SkeletonGraphic = {}

---@class Skeleton.SlotData: Standard.Object
-- in templates only: name string
-- in templates only: bone string
-- in templates only: pictures List<Engine.Sprite>
-- in templates only: color Engine.Color
-- in templates only: position Engine.Vector2
-- in templates only: rotation number
-- in templates only: scale Engine.Vector2

---@class Skeleton.Timeline: Standard.Object
-- in templates only: target string
-- in templates only: channel Skeleton.Timeline.Channel
-- in templates only: curve Engine.AnimationCurve

---@enum Skeleton.Timeline.Channel
local _ = {
  X = 0,
  Y = 1,
  Rotation = 2,
  ScaleX = 3,
  ScaleY = 4,
  Alpha = 5,
  Picture = 6,
}

---@class Skeleton.TrackEntry: Standard.Object
---@field animation Skeleton.Animation? read-only
---@field loop boolean read-only
---@field time number read-only
---@field onComplete Engine.Events.Event? read-only
Skeleton.TrackEntry = {}

---@class SkeletonHelp
---@field SetAnim fun(graphic: Skeleton.SkeletonGraphic, name: string, loop: boolean, callback?: (fun(table: table)), table?: table)
---@field SetAnimEvent fun(graphic: Skeleton.SkeletonGraphic, eventName: string, callback?: (fun()))
---@field SetLimitAnim fun(graphic: Skeleton.SkeletonGraphic, name: string, loop: boolean, time: number, callback?: (fun()))
---@field SetResAnim fun(graphic: Skeleton.SkeletonGraphic, position: Engine.Vector3, callback?: (fun(table: table)), table?: table)
SkeletonHelp = {}

---@class SmartTimer: Engine.ScriptComponent
---@field instance SmartTimer? class-wide
---@field serverTimeDiff integer
---@field Subscribe fun(self: SmartTimer, callTimeFromNow: number, useTimestamp: boolean, timeEventType: TimeEventType, msgObj?: Engine.Object): TimeEvent
---@field SingleSet fun(self: SmartTimer, event: TimeEvent): TimeEvent
---@field Kill fun(self: SmartTimer, id: integer)
LuaBridge.SmartTimer = {}

---@enum SortOrderType
local _ = {
  canvas = 0,
  renderer = 1,
}

---@class SpriteAtlas: Engine.ScriptComponent
---@field keys List<string> saved
---@field values List<Engine.Sprite> saved

---@class SpriteHolder: Engine.ScriptComponent
---@field assetData CustomAssetHolder.AssetData? saved
---@field useAssetName boolean saved
---@field injections List<SpriteHolder.Injection> saved
---@field FindSpriteByName fun(self: SpriteHolder, name: string): Engine.Sprite?
SpriteHolder = {}

---@class SpriteHolder.Injection: Standard.Object
---@field name string saved
---@field value Engine.Sprite? saved
---@field New fun(): SpriteHolder.Injection?
---@overload fun(): SpriteHolder.Injection?

---@class Standard.Address: Standard.Object
---@field scheme string read-only
---@field host string read-only
---@field port integer read-only
---@field path string read-only
---@field query string read-only
---@field fragment string read-only
---@field Resolve fun(self: Standard.Address, reference: string): Standard.Address?
---@field Escape fun(text: string): string
---@field Unescape fun(text: string): string
---@field New fun(text: string): Standard.Address?
---@overload fun(text: string): Standard.Address?
Standard.Address = {}

---@class Standard.Bytes: Standard.Object
---@field Length integer read-only
---@field New fun(size: integer): Standard.Bytes?
---@overload fun(size: integer): Standard.Bytes?
---@field New fun(text: string): Standard.Bytes?
---@overload fun(text: string): Standard.Bytes?
Standard.Bytes = {}

---@class Standard.Collection: Standard.Object
---@field Count integer read-only
---@field Length integer read-only
---@field Clear fun(self: Standard.Collection)
---@field ToTable fun(self: Standard.Collection): table?

---@class Standard.DateTime: Standard.Object
---@field now Standard.DateTime? class-wide read-only
---@field utcNow Standard.DateTime? class-wide read-only
---@field isUtc boolean read-only
---@field year integer read-only
---@field month integer read-only
---@field day integer read-only
---@field dayOfWeek integer read-only
---@field hour integer read-only
---@field minute integer read-only
---@field second integer read-only
---@field millisecond integer read-only
---@field date Standard.DateTime? read-only
---@field timestamp number read-only
---@field Parse fun(text: string): Standard.DateTime?
---@field FromTimestamp fun(count: number): Standard.DateTime?
---@field AddMonths fun(self: Standard.DateTime, count: integer): Standard.DateTime?
---@field AddDays fun(self: Standard.DateTime, count: number): Standard.DateTime?
---@field AddHours fun(self: Standard.DateTime, count: number): Standard.DateTime?
---@field AddMinutes fun(self: Standard.DateTime, count: number): Standard.DateTime?
---@field AddSeconds fun(self: Standard.DateTime, count: number): Standard.DateTime?
---@field ToUtc fun(self: Standard.DateTime): Standard.DateTime?
---@field ToLocal fun(self: Standard.DateTime): Standard.DateTime?
---@field Format fun(self: Standard.DateTime, pattern: string): string
---@field Compare fun(self: Standard.DateTime, b: Standard.DateTime): integer
---@field New fun(year: integer, month: integer, day: integer, hour?: integer, minute?: integer, second?: integer, millisecond?: integer): Standard.DateTime?
---@overload fun(year: integer, month: integer, day: integer, hour?: integer, minute?: integer, second?: integer, millisecond?: integer): Standard.DateTime?
Standard.DateTime = {}

---@class Standard.List: Standard.Collection
---@field Add fun(self: Standard.List, element?: any)
---@field Insert fun(self: Standard.List, index: integer, element?: any)
---@field Remove fun(self: Standard.List, element?: any): boolean
---@field RemoveAt fun(self: Standard.List, index: integer)
---@field IndexOf fun(self: Standard.List, element?: any): integer
---@field Contains fun(self: Standard.List, element?: any): boolean

---@class Standard.Map: Standard.Collection
---@field Keys List<any> read-only
---@field Values List<any> read-only
---@field Add fun(self: Standard.Map, key?: any, element?: any)
---@field Remove fun(self: Standard.Map, key?: any): boolean
---@field ContainsKey fun(self: Standard.Map, key?: any): boolean

---@class Standard.Object
---@field ToString fun(self: Standard.Object): string
---@field GetType fun(self: Standard.Object): table

---@class Standard.Stream: Standard.Object
---@field length integer read-only
---@field position integer
---@field Read fun(self: Standard.Stream, count: integer): Standard.Bytes
---@field New fun(bytes: Standard.Bytes|string): Standard.Stream?
---@overload fun(bytes: Standard.Bytes|string): Standard.Stream?
Standard.Stream = {}

---@class Standard.TimeSpan: Standard.Object
---@field days integer read-only
---@field hours integer read-only
---@field minutes integer read-only
---@field seconds integer read-only
---@field milliseconds integer read-only
---@field totalDays number read-only
---@field totalHours number read-only
---@field totalMinutes number read-only
---@field totalSeconds number read-only
---@field totalMilliseconds number read-only
---@field FromDays fun(count: number): Standard.TimeSpan?
---@field FromHours fun(count: number): Standard.TimeSpan?
---@field FromMinutes fun(count: number): Standard.TimeSpan?
---@field FromSeconds fun(count: number): Standard.TimeSpan?
---@field FromMilliseconds fun(count: number): Standard.TimeSpan?
---@field Compare fun(self: Standard.TimeSpan, b: Standard.TimeSpan): integer
---@field New fun(hours: integer, minutes: integer, seconds: integer): Standard.TimeSpan?
---@overload fun(hours: integer, minutes: integer, seconds: integer): Standard.TimeSpan?
---@field New fun(days: integer, hours: integer, minutes: integer, seconds: integer): Standard.TimeSpan?
---@overload fun(days: integer, hours: integer, minutes: integer, seconds: integer): Standard.TimeSpan?
Standard.TimeSpan = {}

---@class TextLength: Engine.ScriptComponent
-- in templates only: t Engine.UI.Text

---@class TextSpacing: Engine.UI.MeshEffect
-- in templates only: _textSpacing number

---@class TextWrap: GlyphRow
---@field atlas SpriteAtlas? saved
---@field text string
---@field num integer
---@field ImageSize Engine.Vector2
---@field SetImage fun(self: TextWrap, image: Engine.UI.Image, sprite?: Engine.Sprite, position: Engine.Vector3)
TextWrap = {}

---@enum TextWrap.WrapMode
local _ = {
  L_R = 0,
  R_L = 1,
  Center = 2,
}

---@class TextWrapEx: GlyphRow
---@field atlas SpriteAtlas?
---@field text string
---@field num integer
---@field imageSize Engine.Vector2
---@field SetImage fun(self: TextWrapEx, index: integer, sprite?: Engine.Sprite, position: Engine.Vector3)
---@field SetSizeScale fun(self: TextWrapEx, scale: number)
---@field SetIntervalScale fun(self: TextWrapEx, scale: number)
---@field SetCompletion fun(self: TextWrapEx, digits: integer)
---@field SetTransFormActive fun(self: TextWrapEx, index: integer, active: boolean)
TextWrapEx = {}
-- in templates only: mAtlas SpriteAtlas
-- in templates only: completion boolean
-- in templates only: completionBytes integer
-- in templates only: sizeScale number
-- in templates only: intervalScale number

---@class TextWrapRolling: Engine.ScriptComponent
-- in templates only: time number
-- in templates only: start integer
-- in templates only: end integer
-- in templates only: num number

--- Appears with require "TextureScaler".
---@class TextureScaler
---@field scaled fun(source?: Engine.Texture2D, width: integer, height: integer, format: Engine.TextureFormat, mode?: Engine.FilterMode): Engine.Texture2D?
---@field scale fun(texture?: Engine.Texture2D, width: integer, height: integer, mode?: Engine.FilterMode)
LuaBridge.TextureScaler = {}

---@class TimeEvent: Standard.Object
---@field elapsedTime number
---@field surplusTime number
---@field elapsedcurrentTime number
---@field msgObj Engine.Object?
---@field id integer
---@field surplusTimeRound integer read-only
---@field elapsedTimeRound integer read-only
---@field elapsedcurrentTimeRound integer read-only
---@field SetIntervalTime fun(self: TimeEvent, interval: number, onUpdate?: (fun(event: TimeEvent))): TimeEvent
---@field ResetInterval fun(self: TimeEvent, interval: number): TimeEvent
---@field SetPause fun(self: TimeEvent, pause: boolean): TimeEvent
---@field OnUpdate fun(self: TimeEvent, onUpdate?: (fun(event: TimeEvent))): TimeEvent
---@field OnUpdate fun(self: TimeEvent, functionName: string)
---@field OnComplete fun(self: TimeEvent, onComplete?: (fun(event: TimeEvent))): TimeEvent
---@field OnKill fun(self: TimeEvent, onKill?: (fun(event: TimeEvent))): TimeEvent
---@field Single fun(self: TimeEvent): TimeEvent
---@field Delay fun(self: TimeEvent): TimeEvent
---@field RunNow fun(self: TimeEvent): TimeEvent
---@field Kill fun(self: TimeEvent)
LuaBridge.TimeEvent = {}

---@enum TimeEventType
local _ = {
  Time = 0,
  IngoreTimeScale = 1,
  RealServerTime = 2,
}

---@class TimeUtil
---@field GetTimestamp fun(): string
TimeUtil = {}

---@class Timer222: Standard.Object
---@field Instance Timer222? class-wide
---@field List List<TimerEntry>
---@field updateList List<TimerEntry>
---@field GetInstance fun(): Timer222?
---@field GetTimestamp fun(): integer
---@field Timeout fun(self: Timer222, interval: integer, callback?: (fun()), loop: boolean, isupdate: boolean, updatecb?: (fun(entry: TimerEntry))): TimerEntry?
---@field OnUpdate fun(self: Timer222)
---@field New fun(): Timer222?
---@overload fun(): Timer222?
Timer222 = {}

---@class TimerEntry: Standard.Object
---@field Timeout integer
---@field Interval integer
---@field isloop boolean
---@field exit boolean
---@field Callback (fun())?
---@field updateCB (fun(entry: TimerEntry))?
---@field Cancel fun(self: TimerEntry)
---@field CompareTo fun(self: TimerEntry, other: TimerEntry): integer
---@field New fun(): TimerEntry?
---@overload fun(): TimerEntry?
TimerEntry = {}

---@class ToggleCtrl: Engine.ScriptComponent
---@field SetEnable fun(self: ToggleCtrl, enabled: boolean)
---@field SetIsOn fun(self: ToggleCtrl, on: boolean)
ToggleCtrl = {}

---@class ToggleObjects: Engine.ScriptComponent
-- in templates only: activeList List<Engine.SceneObject>
-- in templates only: deactiveList List<Engine.SceneObject>

---@class TransformUtil
---@field SetX fun(transform: Engine.Transform, value: number, local: boolean)
---@field SetY fun(transform: Engine.Transform, value: number, local: boolean)
---@field SetZ fun(transform: Engine.Transform, value: number, local: boolean)
---@field AddX fun(transform: Engine.Transform, amount: number, local: boolean)
---@field AddY fun(transform: Engine.Transform, amount: number, local: boolean)
---@field AddZ fun(transform: Engine.Transform, amount: number, local: boolean)
---@field SetAnchoredPositionX fun(rect: Engine.RectTransform, value: number)
---@field SetAnchoredPositionY fun(rect: Engine.RectTransform, value: number)
---@field SetAnchoredPosition fun(rect: Engine.RectTransform, x: number, y: number)
---@field SetSizeDeltaX fun(rect: Engine.RectTransform, value: number)
---@field SetSizeDeltaY fun(rect: Engine.RectTransform, value: number)
---@field SetSizeDelta fun(rect: Engine.RectTransform, x: number, y: number)
LuaBridge.TransformUtil = {}

---@class TweenBridge
---@field AnchorPos fun(target: Engine.RectTransform, x: number, y: number, duration: number, snapping: boolean): Tweening.Tween
---@field AnchorPos3D fun(rect: Engine.RectTransform, x: number, y: number, z: number, duration: number, snapping: boolean): Tweening.Tween
---@field BlendableColor fun(target: Engine.UI.Graphic, r: number, g: number, b: number, a: number, duration: number): Tweening.Tween
---@field Color fun(target: Engine.UI.Graphic, r: number, g: number, b: number, a: number, duration: number): Tweening.Tween
---@field Color fun(target: Engine.UI.Shadow, r: number, g: number, b: number, a: number, duration: number): Tweening.Tween
---@field Fade fun(target: Engine.CanvasGroup, alpha: number, duration: number): Tweening.Tween
---@field Fade fun(target: Engine.UI.Graphic, alpha: number, duration: number): Tweening.Tween
---@field Fade fun(target: Engine.UI.Shadow, alpha: number, duration: number): Tweening.Tween
---@field FillAmount fun(target: Engine.UI.Image, end: number, duration: number): Tweening.Tween
---@field FlexibleSize fun(target: Engine.UI.LayoutElement, x: number, y: number, duration: number, snapping: boolean): Tweening.Tween
---@field MinSize fun(target: Engine.UI.LayoutElement, x: number, y: number, duration: number, snapping: boolean): Tweening.Tween
---@field PreferredSize fun(target: Engine.UI.LayoutElement, x: number, y: number, duration: number, snapping: boolean): Tweening.Tween
---@field JumpAnchorPos fun(rect: Engine.RectTransform, x: number, y: number, power: number, jumps: integer, duration: number, snapping: boolean): Tweening.Sequence
---@field PunchAnchorPos fun(rect: Engine.RectTransform, x: number, y: number, duration: number, vibrato: integer, elasticity: number, snapping: boolean): Tweening.Tween
---@field ShakeAnchorPos fun(rect: Engine.RectTransform, duration: number, strength: number, vibrato: integer, randomness: number, snapping: boolean): Tweening.Tween
---@field ShakeAnchorPos fun(rect: Engine.RectTransform, duration: number, x: number, y: number, vibrato: integer, randomness: number, snapping: boolean): Tweening.Tween
---@field Scale fun(outline: Engine.UI.Shadow, x: number, y: number, duration: number): Tweening.Tween
---@field SizeDelta fun(target: Engine.RectTransform, x: number, y: number, duration: number, snapping: boolean): Tweening.Tween
---@field Text fun(text: Engine.UI.Text, end: string, duration: number, richText: boolean, scramble: Tweening.ScrambleMode, characters?: string): Tweening.Tween
---@field Value fun(target: Engine.UI.Slider, end: number, duration: number, snapping: boolean): Tweening.Tween
TweenBridge = {}

--- Appears with require "TweenButton".
---@class TweenButton: Engine.ScriptComponent
---@field scaleNum number saved
---@field isNeedPopUp boolean saved
---@field moveY number saved
---@field moveTime number saved
---@field OnPointerEnter fun(self: TweenButton, event?: Engine.EventSystems.PointerEventData)
---@field OnPointerExit fun(self: TweenButton, event?: Engine.EventSystems.PointerEventData)
---@field TweenPopUp fun(self: TweenButton)
---@field Reset fun(self: TweenButton)
TweenButton = {}

---@enum Tweening.Ease
Tweening.Ease = {
  Linear = 0,
  InSine = 1,
  OutSine = 2,
  InOutSine = 3,
  InQuad = 4,
  OutQuad = 5,
  InOutQuad = 6,
  InCubic = 7,
  OutCubic = 8,
  InOutCubic = 9,
  InQuart = 10,
  OutQuart = 11,
  InOutQuart = 12,
  InQuint = 13,
  OutQuint = 14,
  InOutQuint = 15,
  InExpo = 16,
  OutExpo = 17,
  InOutExpo = 18,
  InCirc = 19,
  OutCirc = 20,
  InOutCirc = 21,
  InElastic = 22,
  OutElastic = 23,
  InOutElastic = 24,
  InBack = 25,
  OutBack = 26,
  InOutBack = 27,
  InBounce = 28,
  OutBounce = 29,
  InOutBounce = 30,
}

---@enum Tweening.LoopKind
Tweening.LoopKind = {
  Restart = 0,
  Yoyo = 1,
}

---@enum Tweening.ScrambleMode
Tweening.ScrambleMode = {
  None = 0,
  All = 1,
  Uppercase = 2,
  Lowercase = 3,
  Numerals = 4,
  Custom = 5,
}

---@class Tweening.Sequence: Tweening.Tween
---@field Append fun(self: Tweening.Sequence, tween: Tweening.Tween): Tweening.Sequence
---@field Join fun(self: Tweening.Sequence, tween: Tweening.Tween): Tweening.Sequence
---@field Insert fun(self: Tweening.Sequence, seconds: number, tween: Tweening.Tween): Tweening.Sequence
---@field AppendInterval fun(self: Tweening.Sequence, seconds: number): Tweening.Sequence
---@field AppendCallback fun(self: Tweening.Sequence, callback?: (fun())): Tweening.Sequence
---@field InsertCallback fun(self: Tweening.Sequence, seconds: number, callback?: (fun())): Tweening.Sequence
Tweening.Sequence = {}

---@class Tweening.Tween: Engine.AsyncOperation
---@field target Standard.Object? read-only
---@field isAlive boolean read-only
---@field isPlaying boolean read-only
---@field isComplete boolean read-only
---@field duration number read-only
---@field elapsed number read-only
---@field SetDelay fun(self: Tweening.Tween, seconds: number): Tweening.Tween
---@field SetEase fun(self: Tweening.Tween, ease: Tweening.Ease): Tweening.Tween
---@field SetEase fun(self: Tweening.Tween, curve: Engine.AnimationCurve): Tweening.Tween
---@field SetLoops fun(self: Tweening.Tween, count: integer, kind?: Tweening.LoopKind): Tweening.Tween
---@field SetAutoKill fun(self: Tweening.Tween, autoKill?: boolean): Tweening.Tween
---@field SetUnscaledTime fun(self: Tweening.Tween, unscaled?: boolean): Tweening.Tween
---@field SetTarget fun(self: Tweening.Tween, target?: Standard.Object): Tweening.Tween
---@field From fun(self: Tweening.Tween): Tweening.Tween
---@field SetRelative fun(self: Tweening.Tween): Tweening.Tween
---@field SetSnapping fun(self: Tweening.Tween, snapping?: boolean): Tweening.Tween
---@field OnStart fun(self: Tweening.Tween, hook?: (fun())): Tweening.Tween
---@field OnPlay fun(self: Tweening.Tween, hook?: (fun())): Tweening.Tween
---@field OnUpdate fun(self: Tweening.Tween, hook?: (fun())): Tweening.Tween
---@field OnLoop fun(self: Tweening.Tween, hook?: (fun())): Tweening.Tween
---@field OnComplete fun(self: Tweening.Tween, hook?: (fun())): Tweening.Tween
---@field OnKill fun(self: Tweening.Tween, hook?: (fun())): Tweening.Tween
---@field Play fun(self: Tweening.Tween): Tweening.Tween
---@field Pause fun(self: Tweening.Tween): Tweening.Tween
---@field Rewind fun(self: Tweening.Tween)
---@field Restart fun(self: Tweening.Tween)
---@field Seek fun(self: Tweening.Tween, seconds: number)
---@field Complete fun(self: Tweening.Tween)
---@field Kill fun(self: Tweening.Tween, complete?: boolean)
Tweening.Tween = {}

---@class Tweening.Tweens
---@field NewSequence fun(): Tweening.Sequence
---@field CallAfter fun(seconds: number, action?: (fun())): Tweening.Tween
---@field OfFloat fun(get?: (fun(): number), set?: (fun(value: number)), end: number, duration: number): Tweening.Tween
---@field OfInteger fun(get?: (fun(): integer), set?: (fun(value: integer)), end: integer, duration: number): Tweening.Tween
---@field OfVector2 fun(get?: (fun(): Engine.Vector2), set?: (fun(value: Engine.Vector2)), end: Engine.Vector2, duration: number): Tweening.Tween
---@field OfVector3 fun(get?: (fun(): Engine.Vector3), set?: (fun(value: Engine.Vector3)), end: Engine.Vector3, duration: number): Tweening.Tween
---@field OfColor fun(get?: (fun(): Engine.Color), set?: (fun(value: Engine.Color)), end: Engine.Color, duration: number): Tweening.Tween
---@field Position fun(target: Engine.Transform, end: Engine.Vector3, duration: number, snapping?: boolean): Tweening.Tween
---@field PositionOnAxis fun(target: Engine.Transform, axis: integer, end: number, duration: number, snapping?: boolean): Tweening.Tween
---@field LocalPosition fun(target: Engine.Transform, end: Engine.Vector3, duration: number, snapping?: boolean): Tweening.Tween
---@field LocalPositionOnAxis fun(target: Engine.Transform, axis: integer, end: number, duration: number, snapping?: boolean): Tweening.Tween
---@field Scale fun(target: Engine.Transform, end: Engine.Vector3, duration: number): Tweening.Tween
---@field Scale fun(target: Engine.Transform, end: number, duration: number): Tweening.Tween
---@field ScaleOnAxis fun(target: Engine.Transform, axis: integer, end: number, duration: number): Tweening.Tween
---@field Rotation fun(target: Engine.Transform, angles: Engine.Vector3, duration: number, shortest?: boolean): Tweening.Tween
---@field LocalRotation fun(target: Engine.Transform, angles: Engine.Vector3, duration: number, shortest?: boolean): Tweening.Tween
---@field AnchoredPosition fun(target: Engine.RectTransform, end: Engine.Vector2, duration: number, snapping?: boolean): Tweening.Tween
---@field AnchoredPositionOnAxis fun(target: Engine.RectTransform, axis: integer, end: number, duration: number, snapping?: boolean): Tweening.Tween
---@field AnchoredPosition3D fun(target: Engine.RectTransform, end: Engine.Vector3, duration: number, snapping?: boolean): Tweening.Tween
---@field SizeDelta fun(target: Engine.RectTransform, end: Engine.Vector2, duration: number, snapping?: boolean): Tweening.Tween
---@field Jump fun(target: Engine.RectTransform, end: Engine.Vector2, height: number, jumps: integer, duration: number, snapping?: boolean): Tweening.Sequence
---@field Punch fun(target: Engine.RectTransform, punch: Engine.Vector2, duration: number, vibrato?: integer, elasticity?: number, snapping?: boolean): Tweening.Tween
---@field Shake fun(target: Engine.RectTransform, duration: number, strength: Engine.Vector2, vibrato?: integer, randomness?: number, snapping?: boolean, fadeOut?: boolean): Tweening.Tween
---@field Shake fun(target: Engine.RectTransform, duration: number, strength: number, vibrato?: integer, randomness?: number, snapping?: boolean, fadeOut?: boolean): Tweening.Tween
---@field Colorize fun(target: Engine.UI.Graphic, end: Engine.Color, duration: number): Tweening.Tween
---@field Colorize fun(target: Engine.UI.Shadow, end: Engine.Color, duration: number): Tweening.Tween
---@field BlendColor fun(target: Engine.UI.Graphic, end: Engine.Color, duration: number): Tweening.Tween
---@field Fade fun(target: Engine.UI.Graphic, alpha: number, duration: number): Tweening.Tween
---@field Fade fun(target: Engine.UI.Shadow, alpha: number, duration: number): Tweening.Tween
---@field Fade fun(target: Engine.CanvasGroup, alpha: number, duration: number): Tweening.Tween
---@field EffectDistance fun(target: Engine.UI.Shadow, end: Engine.Vector2, duration: number): Tweening.Tween
---@field FillAmount fun(target: Engine.UI.Image, end: number, duration: number): Tweening.Tween
---@field FontSize fun(target: Engine.UI.Text, end: integer, duration: number): Tweening.Tween
---@field TypeText fun(target: Engine.UI.Text, end: string, duration: number, richText?: boolean, scramble?: Tweening.ScrambleMode, scrambleCharacters?: string): Tweening.Tween
---@field MinSize fun(target: Engine.UI.LayoutElement, end: Engine.Vector2, duration: number, snapping?: boolean): Tweening.Tween
---@field PreferredSize fun(target: Engine.UI.LayoutElement, end: Engine.Vector2, duration: number, snapping?: boolean): Tweening.Tween
---@field FlexibleSize fun(target: Engine.UI.LayoutElement, end: Engine.Vector2, duration: number, snapping?: boolean): Tweening.Tween
---@field SliderValue fun(target: Engine.UI.Slider, end: number, duration: number, snapping?: boolean): Tweening.Tween
---@field Scroll fun(target: Engine.UI.ScrollView, end: Engine.Vector2, duration: number): Tweening.Tween
---@field ScrollOnAxis fun(target: Engine.UI.ScrollView, axis: integer, end: number, duration: number): Tweening.Tween
---@field MaterialFloat fun(target: Engine.Material, property: string, end: number, duration: number): Tweening.Tween
---@field MaterialVector fun(target: Engine.Material, property: string, end: Engine.Vector4, duration: number): Tweening.Tween
---@field MaterialColor fun(target: Engine.Material, property: string, end: Engine.Color, duration: number): Tweening.Tween
---@field Play fun(target?: Standard.Object): integer
---@field Pause fun(target?: Standard.Object): integer
---@field Restart fun(target?: Standard.Object): integer
---@field Complete fun(target?: Standard.Object): integer
---@field Kill fun(target?: Standard.Object, complete?: boolean): integer
---@field KillAll fun(complete?: boolean)
---@field IsTweening fun(target?: Standard.Object): boolean
Tweening.Tweens = {}

---@class UI.Extension.TextGradientColor: Engine.UI.MeshEffect
-- in templates only: gradientColor Engine.ColorGradient
-- in templates only: isVertical boolean
-- in templates only: isMultiplyTextColor boolean

--- Appears with require "UIExtend.GameEventCollector".
---@class UIExtend.GameEventCollector: UIExtend.GameEventSource
LuaBridge.GameEventCollector = {}

---@class UIExtend.GameEventSource: Engine.ScriptComponent
---@field projectName string? saved
---@field packageName string? saved
---@field moduleName string? saved
---@field OnPointerDown fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnPointerUp fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnBeginDrag fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnDrag fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnEndDrag fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnDrop fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnPointerClick fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnSelect fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnCancel fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.EventData)
---@field OnButtonClick fun(self: UIExtend.GameEventSource, event?: Engine.EventSystems.PointerEventData)

---@class UIExtend.GameUIEventDispatcher
---@field onCustomerFn function? class-wide
---@field onPressFn function? class-wide
---@field onClickFn function? class-wide
---@field onDragFn function? class-wide
---@field onEndDragFn function? class-wide
---@field onBeginDragFn function? class-wide
---@field onDropFn function? class-wide
---@field onSelectFn function? class-wide
---@field onCancelFn function? class-wide
---@field onPressUpFn function? class-wide
---@field onValueChangedFn function? class-wide
---@field onEndEditFn function? class-wide
---@field onPressHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onPressUpHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onClickHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject)
---@field onClickHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onBeginDragHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onDragHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onEndDragHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onDropHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onSelectHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onCancelHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onEndEditHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field onCustomerHandle fun(packageName?: string, moduleName?: string, sender?: Engine.SceneObject, argument?: any)
---@field RemoveAllEvents fun()
UIExtend.GameUIEventDispatcher = {}

---@class UIImageAnimation: Engine.ScriptComponent
---@field movieName string saved
---@field autoPlay boolean saved
---@field loop boolean saved
---@field sprites List<Engine.Sprite> saved
---@field frameTime number saved
---@field mDelta number
---@field mImageShowe Engine.UI.Image?
---@field mCurFrame integer
---@field playing boolean
---@field mFramePlayerEvents Map<integer, List<(fun(frame: integer))>>
---@field showerWidth number read-only
---@field showerHeight number read-only
---@field frameCount integer read-only
---@field duration number read-only
---@field Play fun(self: UIImageAnimation, frame: integer)
---@field Stop fun(self: UIImageAnimation, frame: integer)
---@field RegistMovieEvent fun(self: UIImageAnimation, frame: integer, handler?: (fun(frame: integer)), replace: boolean)
---@field UnregistMovieEvent fun(self: UIImageAnimation, frame: integer, handler?: (fun(frame: integer)))
UIImageAnimation = {}

---@class UIPolygon: Engine.UI.Image

---@class UISpriteAnimation: Engine.ScriptComponent
-- in templates only: SpriteFrames List<Engine.Sprite>
-- in templates only: FPS number
-- in templates only: AutoPlay boolean
-- in templates only: FrameSetNativeSize boolean
-- in templates only: Loop boolean
-- in templates only: LoopCount integer
-- in templates only: delay number
-- in templates only: delayRandom boolean
-- in templates only: delayRandomRange number
-- in templates only: OnEventComplete Engine.Events.Event

---@class UIStateSwitcher: Engine.ScriptComponent
---@field states List<UIStateSwitcher.State> saved
---@field Targets List<Engine.SceneObject> saved
---@field CurrentStateID string? read-only
---@field SwitchState fun(self: UIStateSwitcher, name?: string)
---@field SwitchStateUsingID fun(self: UIStateSwitcher, id?: string)
UIStateSwitcher = {}

---@class UIStateSwitcher.GOState: Standard.Object
---@field TargetGO Engine.SceneObject? read-only
-- in templates only: _targetGO Engine.SceneObject
-- in templates only: _savedActiveState boolean
-- in templates only: _savedTransform UIStateSwitcher.GOState.STransform

---@class UIStateSwitcher.GOState.STransform: Standard.Object
-- in templates only: _targetTransform Engine.Transform
-- in templates only: _targetRectTransform Engine.RectTransform
-- in templates only: _savedLocalPosition Engine.Vector3
-- in templates only: _savedLocalRotation Engine.Quaternion
-- in templates only: _savedLocalScale Engine.Vector3
-- in templates only: _savedRectTranSizeDelta Engine.Vector2

---@class UIStateSwitcher.State: Standard.Object
---@field stateName string saved
---@field targets List<UIStateSwitcher.GOState> saved
---@field StateID string read-only
-- in templates only: _stateID string

---@class UIWrapContent: Engine.EventSystems.UIBehaviour
---@field Distance number saved
---@field OnDragFinsh (fun(finishType: UIWrapContent.FinishType, index: integer))?
---@field updateChildrenCallback (fun(index: integer, child: Engine.SceneObject, type: integer))?
---@field SetAmount fun(self: UIWrapContent, count: integer)
---@field AddCount fun(self: UIWrapContent, count: integer)
UIWrapContent = {}
-- in templates only: m_scrollRect Engine.UI.ScrollView

---@enum UIWrapContent.FinishType
local _ = {
  None = 0,
  Up = 1,
  Down = 2,
  Left = 3,
  Right = 4,
}

---@class UiCtrl: Engine.ScriptComponent
---@field cb (fun(eventName: string, event: Engine.EventSystems.PointerEventData))?
---@field init fun(self: UiCtrl, callback?: (fun(eventName: string, event: Engine.EventSystems.PointerEventData)))
UiCtrl = {}

---@class UiPinchZoom: Engine.ScriptComponent
---@field MaxScale number saved
---@field MinScale number saved
---@field camera Engine.Camera? saved
---@field xMin number saved
---@field xMax number saved
---@field yMin number saved
---@field yMax number saved
UiPinchZoom = {}

---@class UnderlineProperty: Standard.Object
---@field _color Engine.Color
---@field _position Engine.Vector3
---@field _width number
---@field _height number
---@field _privot Engine.Vector2
---@field New fun(): UnderlineProperty?
---@overload fun(): UnderlineProperty?
UnderlineProperty = {}

---@class Uploader.UpLoader
---@field RemoteUrl string? class-wide
---@field req Engine.Networking.WebRequest? class-wide
---@field allNeedTransferred integer class-wide
---@field currentTransferred integer class-wide
---@field CallbackProcess Engine.Events.EventBase class-wide read-only
---@field CheckUpdate fun(): Engine.Routine
---@field OnDownLoadOver fun()
Uploader.UpLoader = {}

---@class VerifiedMgr
---@field gameIdentifier string class-wide
---@field useTimeLimit boolean class-wide
---@field usePaymentLimit boolean class-wide
---@field showSwitchAccount boolean class-wide
---@field InitVerified fun()
---@field SendVerfied fun(callback?: (fun(code: integer)), userIdentifier: string)
---@field IsVerified fun(callback?: (fun(verified: boolean)))
---@field CheckAgeArea fun(callback?: (fun(ageLimit: integer)))
VerifiedMgr = {}

---@class ViewUtil
---@field InitViewObject fun(bundlePath: string, name: string, showLayer: integer): Engine.SceneObject
---@field InitViewObjectAsync fun(bundlePath: string, name: string, showLayer: integer, callback?: (fun(view: Engine.SceneObject)))
---@field InitCanvas fun(view: Engine.SceneObject, showLayer: integer)
---@field SetCanvasData fun(view: Engine.Transform, canvas: Engine.Canvas)
---@field ShowTop fun(view: Engine.SceneObject)
---@field InitObject fun(bundlePath: string, name: string, parent: Engine.SceneObject): Engine.SceneObject?
---@field InitTable fun(bundlePath: string, name: string): Engine.SceneObject
---@field AddChild fun(parent?: Engine.SceneObject, original: Engine.SceneObject, name?: string): Engine.SceneObject
---@field DestroyChilds fun(object: Engine.SceneObject)
---@field TweenAnchorPos fun(rect: Engine.RectTransform, x: number, y: number, duration: number, snapping: boolean): Tweening.Tween
---@field GetTextFromeAssetBundle fun(bundlePath: string, name: string): Engine.TextAsset?
---@field GetTexture2DFromeAssetBundle fun(bundlePath: string, name: string): Engine.Texture2D?
---@field GetSpriteFromeAssetBundle fun(bundlePath: string, name: string): Engine.Sprite?
---@field GetFontFromAssetBundle fun(bundlePath: string, name: string): Engine.Font?
---@field GetSkeletonDataFromAssetBundle fun(bundlePath: string, name: string): Skeleton.SkeletonData?
---@field GetMaterialFromAssetBundle fun(bundlePath: string, name: string): Engine.Material?
LuaBridge.ViewUtil = {}

---@class VoiceClient: Standard.Object
---@field PutObject fun(self: VoiceClient, key: string, file: string)
---@field Pull fun(self: VoiceClient, key: string, path: string)
VoiceClient = {}

---@class WWWOperation: Engine.Resumable
---@field www Engine.PolledRequest?
---@field webRequest Engine.Networking.WebRequest?
---@field isBreak boolean
---@field error string? read-only
---@field text string? read-only
---@field texture Engine.Texture2D? read-only
---@field Subscribe fun(self: WWWOperation, onNext?: (fun(operation: WWWOperation)), onError?: (fun(operation: WWWOperation))): WWWOperation
---@field SubscribeWithProgress fun(self: WWWOperation, onNext?: (fun(operation: WWWOperation)), onError?: (fun(operation: WWWOperation)), onProgress?: (fun(operation: WWWOperation))): WWWOperation
LuaBridge.WWWOperation = {}

---@class WWWUtil
---@field Get fun(url: string): WWWOperation?
---@field GetSafe fun(url: string, overTime: number): WWWOperation?
---@field Post fun(url: string, form: Engine.WebForm, progress?: (fun(progress: number))): WWWOperation?
---@field Post_Data fun(url: string, postData: Standard.Bytes|string, headers?: Map<string, string>|table<string, string>): WWWOperation?
---@field GetFromWebRequest fun(url: string, overTime?: number): WWWOperation?
---@field GetConcurrence fun(urls: List<string>|(string)[], timeOut: number, onComplete?: (fun(operation: WWWOperation)), onError?: (fun(operation: WWWOperation)))
LuaBridge.WWWUtil = {}

---@class WaitWhirl: Engine.ScriptComponent
-- in templates only: isEnableReset boolean
-- in templates only: intervalTime number
-- in templates only: pauseTime number
-- in templates only: angle number

---@class WavUtility
---@field BlockSize_16Bit integer class-wide read-only
---@field ToClip fun(text: string): Engine.SoundClip?
---@field ToClip fun(fileBytes: Standard.Bytes|string, offsetSamples?: integer, name?: string): Engine.SoundClip?
---@field FromClip fun(clip: Engine.SoundClip): Standard.Bytes?
---@field FromClip fun(clip: Engine.SoundClip, filePath?: string, saveAsFile?: boolean, dirname?: string): Standard.Bytes?, string?
---@field FromClip fun(clip: Engine.SoundClip, saveAsFile: boolean, dirname?: string): Standard.Bytes?, string?
---@field BitDepth fun(clip: Engine.SoundClip): integer
---@field CustomToClip fun(filePath: string, sampleRate: integer): Engine.SoundClip?
---@field CustomFromClip fun(clip: Engine.SoundClip, realLen: number, totalLen: number): Standard.Bytes?
LuaBridge.WavUtility = {}

---@class WebView: Engine.ScriptComponent
---@field onLoadComplete function?
---@field onReceivedMessage function?
---@field onReceivedKeyCode function?
---@field onEvalJavaScriptFinished function?
---@field cam Engine.Camera? saved
---@field anchor_Top Engine.Transform? saved
---@field anchor_Bottom Engine.Transform? saved
---@field anchor_Left Engine.Transform? saved
---@field anchor_Right Engine.Transform? saved
---@field objClose Engine.SceneObject? saved
---@field InnerView Browser.View? read-only
---@field Init fun(self: WebView, url: string, color: Engine.Color, kind: integer, autoshow: boolean)
---@field Init fun(self: WebView, url: string, r: number, g: number, b: number, a: number, kind: integer, autoshow: boolean)
---@field Close fun(self: WebView)
WebView = {}

--- Appears with require "WebViewEx".
---@class WebViewEx: Engine.ScriptComponent
---@field onLoadComplete function?
---@field onReceivedMessage function?
---@field onReceivedKeyCode function?
---@field onEvalJavaScriptFinished function?
---@field webView Browser.View? saved
---@field zoomEnable boolean
---@field userAgent string read-only
---@field screenWidth integer class-wide read-only
---@field Init fun(self: WebViewEx, immersiveMode: boolean)
---@field Load fun(self: WebViewEx, url: string)
---@field LoadHTMLString fun(self: WebViewEx, html: string, base?: string)
---@field Stop fun(self: WebViewEx)
---@field Reload fun(self: WebViewEx)
---@field GoBack fun(self: WebViewEx)
---@field GoForward fun(self: WebViewEx)
---@field CanGoBack fun(self: WebViewEx): boolean
---@field CanGoForward fun(self: WebViewEx): boolean
---@field EvaluatingJavaScript fun(self: WebViewEx, script: string)
---@field AddJavaScript fun(self: WebViewEx, script: string)
---@field CleanCache fun(self: WebViewEx)
---@field SetCookie fun(url: string, cookie: string, ignored?: boolean)
---@field GetCookie fun(url: string, name: string, ignored?: boolean): string
---@field AddPermissionRequestTrustSite fun(self: WebViewEx, url: string)
---@field AddUrlScheme fun(self: WebViewEx, scheme: string)
---@field RemoveUrlScheme fun(self: WebViewEx, scheme: string)
---@field SetHeaderField fun(self: WebViewEx, name: string, value: string)
---@field SetVerticalScrollBarShow fun(self: WebViewEx, shown: boolean)
---@field SetHorizontalScrollBarShow fun(self: WebViewEx, shown: boolean)
---@field SetAllowAutoPlay fun(self: WebViewEx, allowed: boolean)
---@field SetAllowInlinePlay fun(self: WebViewEx, allowed: boolean)
---@field SetUserAgent fun(self: WebViewEx, text: string)
---@field SetBackgroundColor fun(self: WebViewEx, color: Engine.Color)
---@field SetBackgroundColor fun(self: WebViewEx, r: number, g: number, b: number, a: number)
---@field Show fun(self: WebViewEx)
---@field Show fun(self: WebViewEx, fade: boolean, edge: Browser.Edge, seconds: number, then?: (fun()))
---@field Hide fun(self: WebViewEx)
---@field Hide fun(self: WebViewEx, fade: boolean, edge: Browser.Edge, seconds: number, then?: (fun()))
---@field SetEdgeInsets fun(self: WebViewEx, camera: Engine.Camera, leftTop: Engine.SceneObject, rightBottom: Engine.SceneObject)
---@field SetMargins fun(self: WebViewEx, top: integer, bottom: integer, left: integer, right: integer)
---@field ConvertPixelToPoint fun(pixel: number, width: boolean): integer
WebViewEx = {}

--- Appears with require "iPhoneSpeaker".
---@class iPhoneSpeaker
---@field ForceToSpeaker fun()
iPhoneSpeaker = {}

--- Appears with require "quenfold.UI.QuickGrid".
---@class quenfold.UI.QuickGrid: Engine.UI.ScrollView
---@field OnItemClick (fun(item: quenfold.UI.QuickGridItemBase))?
---@field CanSelectItem (fun(item: quenfold.UI.QuickGridItemBase, selected: boolean): boolean)?
---@field CanOpenItemPanel (fun(item: quenfold.UI.QuickGridItemBase): boolean)?
---@field OnItemSelectChange (fun(item: quenfold.UI.QuickGridItemBase))?
---@field OnItemDataChange (fun(item: quenfold.UI.QuickGridItemBase))?
---@field OnMoveFirstOrLast (fun())?
---@field otherData Map<string, any>?
---@field movement quenfold.UI.QuickGrid.MoveType saved
---@field tweenType quenfold.UI.QuickGrid.GridTweenType saved
---@field clipWidth integer saved
---@field clipHeight integer saved
---@field needItemEvent boolean saved
---@field selectType quenfold.UI.QuickGrid.SelectType saved
---@field needItemPanel boolean saved
---@field fixHeightPanel boolean saved
---@field needItemPanelMask boolean saved
---@field Movement quenfold.UI.QuickGrid.MoveType
---@field ClipWidth integer
---@field ClipHeight integer
---@field cellWidth integer saved
---@field cellHeight integer saved
---@field pageCells integer saved
---@field pageRows integer saved
---@field itemMask quenfold.UI.QuickGridMask? read-only
---@field itemPanel quenfold.UI.QuickGridItemPanelBase? read-only
---@field content quenfold.UI.QuickGridContent read-only
---@field tween quenfold.UI.QuickGridTweenBase? read-only
---@field dataList List<any>
---@field selectList List<any> read-only
---@field items List<quenfold.UI.QuickGridItemBase> read-only
---@field currentRow integer read-only
---@field isMoveFirst boolean read-only
---@field isMoveLast boolean read-only
---@field SetData fun(self: quenfold.UI.QuickGrid, data?: List<any>|(any)[], moveIndex?: integer)
---@field Clear fun(self: quenfold.UI.QuickGrid)
---@field Refresh fun(self: quenfold.UI.QuickGrid)
---@field RefreshItem fun(self: quenfold.UI.QuickGrid, data?: any)
---@field MoveIndex fun(self: quenfold.UI.QuickGrid, index: integer)
---@field MoveByData fun(self: quenfold.UI.QuickGrid, data?: any)
---@field SelectIndex fun(self: quenfold.UI.QuickGrid, selected: boolean, index: integer)
---@field SelectData fun(self: quenfold.UI.QuickGrid, selected: boolean, data?: List<any>|(any)[])
---@field SetSelectData fun(self: quenfold.UI.QuickGrid, data?: List<any>|(any)[])
---@field SelectAll fun(self: quenfold.UI.QuickGrid)
---@field UnSelect fun(self: quenfold.UI.QuickGrid)
---@field ShowItemPanel fun(self: quenfold.UI.QuickGrid, data?: any)
---@field ShowItemPanel fun(self: quenfold.UI.QuickGrid, index: integer)
---@field HideItemPanel fun(self: quenfold.UI.QuickGrid, useEffect?: boolean)
---@field CalculateRows fun(self: quenfold.UI.QuickGrid)
---@field SetUserData fun(self: quenfold.UI.QuickGrid, key: string, value?: any)
---@field SetUserEvent fun(self: quenfold.UI.QuickGrid, key: string, event?: function)
---@field GetUserData fun(self: quenfold.UI.QuickGrid, key: string): any
---@field GetUserData fun(self: quenfold.UI.QuickGrid, key: string, kind: table|string): Standard.Object?
---@field GetUserEvent fun(self: quenfold.UI.QuickGrid, key: string): function?
quenfold.UI.QuickGrid = {}

---@enum quenfold.UI.QuickGrid.GridTweenType
local _ = {
  None = 0,
  Line = 1,
  Row = 2,
  Cell = 3,
  Custom = 4,
}

---@enum quenfold.UI.QuickGrid.MoveType
local _ = {
  Horizontal = 0,
  Vertical = 1,
}

---@enum quenfold.UI.QuickGrid.SelectType
local _ = {
  None = 0,
  Single = 1,
  SingleAndCancel = 2,
  Multi = 3,
}

---@class quenfold.UI.QuickGridContent: Engine.EventSystems.UIBehaviour
---@field rowIndex integer read-only
---@field dataCount integer read-only
-- in templates only: items List<quenfold.UI.QuickGridItemBase>
-- in templates only: m_refreshPage boolean

--- Appears with require "quenfold.UI.QuickGridItemBase".
---@class quenfold.UI.QuickGridItemBase: Engine.EventSystems.UIBehaviour
---@field config quenfold.UI.QuickGrid? saved
---@field index integer
---@field line integer
---@field data any
---@field selected boolean read-only
---@field localTsf Engine.Transform read-only
---@field localGo Engine.SceneObject read-only
---@field itemName string read-only
---@field Init fun(self: quenfold.UI.QuickGridItemBase)
---@field OnItemTweenComplete fun(self: quenfold.UI.QuickGridItemBase)
---@field OnAllTweenComplete fun(self: quenfold.UI.QuickGridItemBase)
---@field OnDataChange fun(self: quenfold.UI.QuickGridItemBase)
---@field OnSelectChange fun(self: quenfold.UI.QuickGridItemBase)
---@field OnItemClick fun(self: quenfold.UI.QuickGridItemBase)
---@field OnPointerClick fun(self: quenfold.UI.QuickGridItemBase, event: Engine.EventSystems.PointerEventData)
quenfold.UI.QuickGridItemBase = {}

---@class quenfold.UI.QuickGridItemPanelBase: Engine.EventSystems.UIBehaviour
---@field offset integer read-only saved
---@field config quenfold.UI.QuickGrid? read-only
---@field line integer read-only
---@field data any read-only
---@field go Engine.SceneObject read-only
---@field tsf Engine.RectTransform read-only
---@field index integer read-only
---@field isShow boolean read-only
---@field curItem quenfold.UI.QuickGridItemBase? read-only
---@field height integer read-only
-- in templates only: m_useEffect boolean
-- in templates only: m_effectTime number

---@class quenfold.UI.QuickGridMask: Engine.ScriptComponent
---@field Show fun(self: quenfold.UI.QuickGridMask)
---@field Hide fun(self: quenfold.UI.QuickGridMask)

---@class quenfold.UI.QuickGridTweenBase: Engine.ScriptComponent
---@field interval number saved
---@field lineRowDelay number saved
---@field cellDelay number saved
---@field alpha number saved
---@field posType quenfold.UI.QuickGridTweenBase.PosType saved
---@field offset Engine.Vector2 saved
---@field easeType Tweening.Ease saved
---@field isTweening boolean read-only

---@enum quenfold.UI.QuickGridTweenBase.PosType
local _ = {
  Pos = 0,
  Offset = 1,
  OffsetX = 2,
  OffsetY = 3,
}

---@class testdebug: Engine.ScriptComponent

---@alias CallbackFactory fun(callback: function, firstArgument?: table): function
Engine.Events.Action = nil ---@type CallbackFactory
Engine.Events.Action_string = nil ---@type CallbackFactory
Engine.Events.Action_float = nil ---@type CallbackFactory
Engine.Events.Action_bool = nil ---@type CallbackFactory
Engine.Events.Action_int = nil ---@type CallbackFactory
Engine.Events.Action_Vector2 = nil ---@type CallbackFactory
Engine.Events.Action_PointerEventData = nil ---@type CallbackFactory
Engine.Events.Action_LoopBaseNode = nil ---@type CallbackFactory
Engine.Events.Action_Vector3 = nil ---@type CallbackFactory
Engine.UI.InputField.Validator = nil ---@type CallbackFactory
Engine.Video.VideoPlayer.EventCallback = nil ---@type CallbackFactory
Engine.Video.VideoPlayer.ErrorCallback = nil ---@type CallbackFactory
Engine.Video.VideoPlayer.FrameCallback = nil ---@type CallbackFactory
Engine.Video.VideoPlayer.TimeCallback = nil ---@type CallbackFactory
Engine.Canvas.WillRenderCallback = nil ---@type CallbackFactory
Engine.RectTransform.ReapplyCallback = nil ---@type CallbackFactory
Engine.Camera.DrawCallback = nil ---@type CallbackFactory
Engine.Application.AdvertisingIdCallback = nil ---@type CallbackFactory
Engine.Application.LowMemoryCallback = nil ---@type CallbackFactory
Engine.Application.LogCallback = nil ---@type CallbackFactory
Engine.SoundClip.Reader = nil ---@type CallbackFactory
Engine.SoundClip.PositionCallback = nil ---@type CallbackFactory
Uploader.UpLoader.UpdateProcess = nil ---@type CallbackFactory
quenfold.UI.QuickGrid.QuickGridItemEvenet = nil ---@type CallbackFactory
quenfold.UI.QuickGrid.ReturnQuickGridItemEvent_bool = nil ---@type CallbackFactory
quenfold.UI.QuickGrid.ReturnQuickGridItemEvent = nil ---@type CallbackFactory
quenfold.UI.QuickGrid.QuickCallback = nil ---@type CallbackFactory
Tweening.Callback = nil ---@type CallbackFactory
Tweening.Getter_float = nil ---@type CallbackFactory
Tweening.Setter_float = nil ---@type CallbackFactory
Tweening.Getter_int = nil ---@type CallbackFactory
Tweening.Setter_int = nil ---@type CallbackFactory
Tweening.Getter_Vector2 = nil ---@type CallbackFactory
Tweening.Setter_Vector2 = nil ---@type CallbackFactory
Tweening.Getter_Vector3 = nil ---@type CallbackFactory
Tweening.Setter_Vector3 = nil ---@type CallbackFactory
Tweening.Getter_Color = nil ---@type CallbackFactory
Tweening.Setter_Color = nil ---@type CallbackFactory
Standard.Action = nil ---@type CallbackFactory
Standard.Action_int = nil ---@type CallbackFactory
Standard.Action_string = nil ---@type CallbackFactory
Standard.Action_string_PointerEventData = nil ---@type CallbackFactory
Standard.Predicate_int = nil ---@type CallbackFactory
Standard.Comparison_int = nil ---@type CallbackFactory
Standard.Action_TimerEntry = nil ---@type CallbackFactory
Standard.Action_Map_string = nil ---@type CallbackFactory
Standard.Action_bool_string = nil ---@type CallbackFactory
Standard.Action_bool = nil ---@type CallbackFactory
Standard.Action_TimeEvent = nil ---@type CallbackFactory
Standard.Action_SceneObject = nil ---@type CallbackFactory
Standard.Action_LoadedAssetBundle = nil ---@type CallbackFactory
Standard.Action_WWWOperation = nil ---@type CallbackFactory
Standard.Action_AudioPlayOperation = nil ---@type CallbackFactory
Standard.Action_float = nil ---@type CallbackFactory
Standard.Action_BrowserResult = nil ---@type CallbackFactory
Standard.Action_SimpleItemBase = nil ---@type CallbackFactory
Standard.Function_bool = nil ---@type CallbackFactory
Standard.Action_AsyncOperation = nil ---@type CallbackFactory
Standard.Action_FinishType_int = nil ---@type CallbackFactory
Standard.Action_PointerEventData = nil ---@type CallbackFactory
Standard.Function_string_bool = nil ---@type CallbackFactory
Browser.View.PageStartedCallback = nil ---@type CallbackFactory
Browser.View.PageFinishedCallback = nil ---@type CallbackFactory
Browser.View.PageErrorCallback = nil ---@type CallbackFactory
Browser.View.MessageCallback = nil ---@type CallbackFactory
Browser.View.ShouldCloseCallback = nil ---@type CallbackFactory
Browser.View.KeyCodeCallback = nil ---@type CallbackFactory
Browser.View.OrientationChangedCallback = nil ---@type CallbackFactory
Browser.View.TerminatedCallback = nil ---@type CallbackFactory
LoopScrollView.OnBaseNodeEvent = nil ---@type CallbackFactory
LoopScrollView.OnBaseNodeEvent_bool = nil ---@type CallbackFactory
UIWrapContent.UpdateChildrenCallbackDelegate = nil ---@type CallbackFactory
