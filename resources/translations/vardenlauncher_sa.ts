<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en_US">
<context>
    <name>MainDialog</name>
    <message>
        <source>@LAUNCHER_MAINDIALOG_2_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game so that it can be updated.</extracomment>
        <translation>لعبة Varden Online قيد التشغيل حاليًا. يُرجى إغلاق اللعبة حتى يمكن تحديثها.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ACCOUNT</source>
        <extracomment>Account</extracomment>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ALREADY_RUNNING</source>
        <extracomment>Already running</extracomment>
        <translation>قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANCEL</source>
        <extracomment>CANCEL</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANNOT_SWITCH_SERVERS_RIGHT_NO</source>
        <extracomment>You cannot switch servers right now. Please wait until the current update step has finished.</extracomment>
        <translation>لا يمكن تبديل الخادم الآن. يُرجى الانتظار حتى تنتهي خطوة التحديث الحالية.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CDN_DELIVERED_OUTDATED_MANIFES</source>
        <extracomment>The update server delivered an outdated manifest. Please try again in a few minutes.</extracomment>
        <translation>أرسل خادم التحديث ملف بيان قديمًا. يُرجى المحاولة مرة أخرى بعد بضع دقائق.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_GAME_DATA_INTEGRITY</source>
        <extracomment>Checking game data integrity...</extracomment>
        <translation>جارٍ التحقق من سلامة بيانات اللعبة...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS</source>
        <extracomment>Checking server status...</extracomment>
        <translation>جارٍ التحقق من حالة الخادم...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_CREATE_TEMP_FOLDER_</source>
        <extracomment>Could not create the folder "%1" in the temporary folder %2.</extracomment>
        <translation>تعذّر إنشاء المجلد "%1" في المجلد المؤقت %2.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_READ_PATCH_MANIFEST</source>
        <extracomment>Could not read the patch manifest.</extracomment>
        <translation>تعذّرت قراءة ملف بيان التصحيح.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DAILY_MAINTENANCE</source>
        <extracomment>daily maintenance</extracomment>
        <translation>الصيانة اليومية</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DEVELOPER_MODE_ENABLED</source>
        <extracomment>Developer mode enabled.</extracomment>
        <translation>تم تفعيل وضع المطوّر.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING_REMAINING___</source>
        <extracomment>Downloading... time remaining: %1</extracomment>
        <translation>جارٍ التنزيل... الوقت المتبقي: %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING__MB__</source>
        <extracomment>Downloading: %1 MB of %2 MB</extracomment>
        <translation>جارٍ التنزيل: %1 ميغابايت من %2 ميغابايت</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR</source>
        <extracomment>Error</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD_LATEST_</source>
        <extracomment>Error: cannot download the latest file list %1 (%2).</extracomment>
        <translation>خطأ: تعذّر تنزيل أحدث قائمة ملفات %1 (%2).</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD__ER</source>
        <extracomment>Error: cannot download %1. Error: %2</extracomment>
        <translation>خطأ: تعذّر تنزيل %1. الخطأ: %2</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_COULD_NOT_VERIFY_IDENTI</source>
        <extracomment>Error: could not verify the identity of the update server. Please check your connection or download the latest launcher from our website.</extracomment>
        <translation>خطأ: تعذّر التحقق من هوية خادم التحديث. يُرجى التحقق من اتصالك أو تنزيل أحدث مشغّل من موقعنا الإلكتروني.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_DOWNLOADING_NEW_VARDEN_O</source>
        <extracomment>Error downloading the new Varden Online Launcher. Please try again.</extracomment>
        <translation>حدث خطأ أثناء تنزيل مشغّل Varden Online الجديد. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_WRONG_PATCH_LISTPLEAS</source>
        <extracomment>Error: wrong patch list. Please download the latest launcher from our website.</extracomment>
        <translation>خطأ: قائمة التصحيحات غير صحيحة. يُرجى تنزيل أحدث مشغّل من موقعنا الإلكتروني.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FAILED_TO_CREATE_TEMP_FOLDER_</source>
        <extracomment>Failed to create the temporary folder %1.</extracomment>
        <translation>فشل إنشاء المجلد المؤقت %1.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FORUM</source>
        <extracomment>Forum</extracomment>
        <translation>المنتدى</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NEWS</source>
        <extracomment>News</extracomment>
        <translation>الأخبار</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NOT_ENOUGH_FREE_SPACE_ON_DISC_</source>
        <extracomment>Not enough free space on disc to download the update. Please free up space in this folder:</extracomment>
        <translation>لا توجد مساحة خالية كافية على القرص لتنزيل التحديث. يُرجى تحرير مساحة في هذا المجلد:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NO_INTERNET_CONNECTION</source>
        <extracomment>No internet connection. Please check your network connection and firewall settings.</extracomment>
        <translation>لا يوجد اتصال بالإنترنت. يُرجى التحقق من اتصال الشبكة وإعدادات جدار الحماية.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PATCHING_REMAINING___</source>
        <extracomment>Patching... time remaining: %1</extracomment>
        <translation>جارٍ تطبيق التصحيح... الوقت المتبقي: %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PLAY</source>
        <extracomment>PLAY</extracomment>
        <translation>العب</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REINSTALL_VERSION</source>
        <extracomment>Reinstalling the game</extracomment>
        <translation>جارٍ إعادة تثبيت اللعبة</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REPAIRING_VERSION</source>
        <extracomment>Repairing the game</extracomment>
        <translation>جارٍ إصلاح اللعبة</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_RETRY</source>
        <extracomment>RETRY</extracomment>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_OFFLINE</source>
        <extracomment>Server is offline</extracomment>
        <translation>الخادم غير متصل</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_ONLINE</source>
        <extracomment>Server is online</extracomment>
        <translation>الخادم متصل</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_STARTING</source>
        <extracomment>Server is starting</extracomment>
        <translation>الخادم قيد البدء</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EAST</source>
        <extracomment>East:</extracomment>
        <translation>الشرق:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EUROPE</source>
        <extracomment>Europe:</extracomment>
        <translation>أوروبا:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST</source>
        <extracomment>West:</extracomment>
        <translation>الغرب:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_TIME</source>
        <extracomment>Server time (UTC)</extracomment>
        <translation>وقت الخادم (UTC)</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SHOP</source>
        <extracomment>Shop</extracomment>
        <translation>المتجر</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SUPPORT</source>
        <extracomment>Support</extracomment>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_ALREADY_AN_VARDEN_ONL</source>
        <extracomment>There is already a Varden Online Launcher running.</extracomment>
        <translation>يوجد مشغّل Varden Online قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_NOT_ENOUGH_DISK_SPACE</source>
        <extracomment>There is not enough disk space where your temporary folder is located. Please free up %1 MB on '%2 (%3)'.</extracomment>
        <translation>لا توجد مساحة كافية على القرص الذي يوجد عليه المجلد المؤقت. يُرجى تحرير %1 ميغابايت على '%2 (%3)'.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THE_REQUIRED_VERSION_OF_THE_AL</source>
        <extracomment>The required version of the launcher is %1. Press UPDATE to install it.</extracomment>
        <translation>الإصدار المطلوب من المشغّل هو %1. اضغط على "تحديث" لتثبيته.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE</source>
        <extracomment>UPDATE</extracomment>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE_CANCELLED</source>
        <extracomment>Update cancelled</extracomment>
        <translation>تم إلغاء التحديث</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>لعبة Varden Online قيد التشغيل حاليًا. يُرجى إغلاق اللعبة أولًا.</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_WIKI</source>
        <extracomment>Wiki</extracomment>
        <translation>الموسوعة</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>@LAUNCHER_SETTINGS_ANIMATION_BLEND_WEIGHTS</source>
        <extracomment>Animation blend weights</extracomment>
        <translation>أوزان مزج الرسوم المتحركة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ANISOTROPIC_TEXTURE_FILTERING</source>
        <extracomment>Anisotropic texture filtering</extracomment>
        <translation>تصفية الأنسجة متباينة الخواص</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BLOOM</source>
        <extracomment>Bloom</extracomment>
        <translation>التوهج (Bloom)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BORDERLESS_FULLSCREEN_WINDOW</source>
        <extracomment>Borderless fullscreen window</extracomment>
        <translation>نافذة ملء الشاشة بلا حدود</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CAMERA_SHAKE</source>
        <extracomment>Camera shake</extracomment>
        <translation>اهتزاز الكاميرا</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA</source>
        <extracomment>You cannot do this right now. Please wait until the launcher has finished updating.</extracomment>
        <translation>لا يمكنك القيام بذلك الآن. يُرجى الانتظار حتى ينتهي المشغّل من التحديث.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_DISPLAY_MODE</source>
        <extracomment>Display mode</extracomment>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FOOT_STEP_QUALITY</source>
        <extracomment>Footstep quality</extracomment>
        <translation>جودة آثار الأقدام</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FULLSCREEN</source>
        <extracomment>Fullscreen</extracomment>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS_API</source>
        <extracomment>Graphics API</extracomment>
        <translation>واجهة برمجة الرسومات</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGHLIGHT_OBSCURED</source>
        <extracomment>Highlight obscured characters</extracomment>
        <translation>إبراز الشخصيات المحجوبة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NO</source>
        <extracomment>No</extracomment>
        <translation>لا</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NOTE_NONSTANDARD_KEYBOARD_IN</source>
        <extracomment>Note: in fullscreen mode, non-standard keyboard input such as an input method editor (IME) may not work. Choose "Borderless fullscreen window" if you need it.</extracomment>
        <translation>ملاحظة: في وضع ملء الشاشة، قد لا تعمل طرق إدخال لوحة المفاتيح غير القياسية مثل محررات أسلوب الإدخال (IME). اختر "نافذة ملء الشاشة بلا حدود" إذا كنت بحاجة إليها.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_OFF</source>
        <extracomment>Off</extracomment>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PREFAB_QUALITY</source>
        <extracomment>Prefab quality</extracomment>
        <translation>جودة العناصر</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_QUALITY</source>
        <extracomment>Quality</extracomment>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALLING_THE_GAME_IS_ONLY_</source>
        <extracomment>Reinstalling the game is only necessary if a repair did not help. Every game file is checked; each missing or damaged file is downloaded again. Do you want to continue?</extracomment>
        <translation>لا تلزم إعادة تثبيت اللعبة إلا إذا لم يُجدِ الإصلاح نفعًا. سيتم فحص جميع ملفات اللعبة، وتنزيل الملفات المفقودة أو التالفة من جديد. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_RESOLUTION</source>
        <extracomment>Resolution</extracomment>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADER_QUALITY</source>
        <extracomment>Shader quality</extracomment>
        <translation>جودة المظلِّلات</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW</source>
        <extracomment>Shadows</extracomment>
        <translation>الظلال</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_CASCADES</source>
        <extracomment>Shadow cascades</extracomment>
        <translation>طبقات الظلال</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_DISTANCE</source>
        <extracomment>Shadow distance</extracomment>
        <translation>مسافة الظلال</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_RESOLUTION</source>
        <extracomment>Shadow resolution</extracomment>
        <translation>دقة الظلال</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHOW_EFFECTS</source>
        <extracomment>Show effects</extracomment>
        <translation>عرض المؤثرات</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SKIP_INTRO_VIDEO</source>
        <extracomment>Skip intro video</extracomment>
        <translation>تخطي الفيديو التمهيدي</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SMAA</source>
        <extracomment>Anti-aliasing (SMAA)</extracomment>
        <translation>تنعيم الحواف (SMAA)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SOFT_PARTICLES</source>
        <extracomment>Soft particles</extracomment>
        <translation>جسيمات ناعمة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SSAO</source>
        <extracomment>Ambient occlusion (SSAO)</extracomment>
        <translation>الحجب المحيطي (SSAO)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>لعبة Varden Online قيد التشغيل حاليًا. يُرجى إغلاق اللعبة أولًا.</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOWED</source>
        <extracomment>Windowed</extracomment>
        <translation>نافذة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOW_ANIMATIONS</source>
        <extracomment>Window animations</extracomment>
        <translation>حركات النوافذ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_YES</source>
        <extracomment>Yes</extracomment>
        <translation>نعم</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ON</source>
        <extracomment>On</extracomment>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LOW</source>
        <extracomment>Low</extracomment>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_MEDIUM</source>
        <extracomment>Medium</extracomment>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGH</source>
        <extracomment>High</extracomment>
        <translation>عالية</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ULTRA</source>
        <extracomment>Ultra</extracomment>
        <translation>فائقة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SELF</source>
        <extracomment>Self</extracomment>
        <translation>الخاصة بي</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALL</source>
        <extracomment>All</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NORMAL</source>
        <extracomment>Normal</extracomment>
        <translation>عادية</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CUSTOM</source>
        <extracomment>Custom</extracomment>
        <translation>مخصصة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GENERAL</source>
        <extracomment>General</extracomment>
        <translation>عام</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS</source>
        <extracomment>Graphics</extracomment>
        <translation>الرسومات</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NETWORK</source>
        <extracomment>Network</extracomment>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LANGUAGE</source>
        <extracomment>Language</extracomment>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_FOLDER</source>
        <extracomment>Game folder</extracomment>
        <translation>مجلد اللعبة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PROFILE</source>
        <extracomment>Profile</extracomment>
        <translation>ملف التعريف</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REPAIR</source>
        <extracomment>Repair</extracomment>
        <translation>إصلاح</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALL</source>
        <extracomment>Reinstall</extracomment>
        <translation>إعادة التثبيت</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_LOGS</source>
        <extracomment>Game logs</extracomment>
        <translation>سجلات اللعبة</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LAUNCHER_LOGS</source>
        <extracomment>Launcher logs</extracomment>
        <translation>سجلات المشغّل</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CLEAN_TEMPORARY_FOLDER_ON_CLOSE</source>
        <extracomment>Clean the temporary folder when the launcher closes</extracomment>
        <translation>تنظيف المجلد المؤقت عند إغلاق المشغّل</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALTERNATIVE_ROUTING</source>
        <extracomment>Use alternative routing</extracomment>
        <translation>استخدام توجيه بديل</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SERVER_PASSWORD</source>
        <extracomment>Server password</extracomment>
        <translation>كلمة مرور الخادم</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_APPLY</source>
        <extracomment>Apply</extracomment>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>@PROFILESETTINGSGUI_DEFAULT_PROFILE_NAME</source>
        <extracomment>Default</extracomment>
        <translation>افتراضي</translation>
    </message>
</context>
</TS>
