<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>MainDialog</name>
    <message>
        <source>@LAUNCHER_MAINDIALOG_2_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game so that it can be updated.</extracomment>
        <translation>Varden Online 正在运行。请关闭游戏，以便进行更新。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ACCOUNT</source>
        <extracomment>Account</extracomment>
        <translation>账号</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ALREADY_RUNNING</source>
        <extracomment>Already running</extracomment>
        <translation>已在运行</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANCEL</source>
        <extracomment>CANCEL</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANNOT_SWITCH_SERVERS_RIGHT_NO</source>
        <extracomment>You cannot switch servers right now. Please wait until the current update step has finished.</extracomment>
        <translation>当前无法切换服务器。请等待当前更新步骤完成。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CDN_DELIVERED_OUTDATED_MANIFES</source>
        <extracomment>The update server delivered an outdated manifest. Please try again in a few minutes.</extracomment>
        <translation>更新服务器提供的清单已过期。请在几分钟后重试。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_GAME_DATA_INTEGRITY</source>
        <extracomment>Checking game data integrity...</extracomment>
        <translation>正在检查游戏数据完整性...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS</source>
        <extracomment>Checking server status...</extracomment>
        <translation>正在检查服务器状态...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_CREATE_TEMP_FOLDER_</source>
        <extracomment>Could not create the folder "%1" in the temporary folder %2.</extracomment>
        <translation>无法在临时文件夹 %2 中创建文件夹“%1”。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_READ_PATCH_MANIFEST</source>
        <extracomment>Could not read the patch manifest.</extracomment>
        <translation>无法读取补丁清单。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DAILY_MAINTENANCE</source>
        <extracomment>daily maintenance</extracomment>
        <translation>每日维护</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DEVELOPER_MODE_ENABLED</source>
        <extracomment>Developer mode enabled.</extracomment>
        <translation>已启用开发者模式。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING_REMAINING___</source>
        <extracomment>Downloading... time remaining: %1</extracomment>
        <translation>正在下载... 剩余时间：%1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING__MB__</source>
        <extracomment>Downloading: %1 MB of %2 MB</extracomment>
        <translation>正在下载：%1 MB / %2 MB</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR</source>
        <extracomment>Error</extracomment>
        <translation>错误</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD_LATEST_</source>
        <extracomment>Error: cannot download the latest file list %1 (%2).</extracomment>
        <translation>错误：无法下载最新的文件列表 %1（%2）。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD__ER</source>
        <extracomment>Error: cannot download %1. Error: %2</extracomment>
        <translation>错误：无法下载 %1。错误信息：%2</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_COULD_NOT_VERIFY_IDENTI</source>
        <extracomment>Error: could not verify the identity of the update server. Please check your connection or download the latest launcher from our website.</extracomment>
        <translation>错误：无法验证更新服务器的身份。请检查网络连接，或从官网下载最新的启动器。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_DOWNLOADING_NEW_VARDEN_O</source>
        <extracomment>Error downloading the new Varden Online Launcher. Please try again.</extracomment>
        <translation>下载新版 Varden Online 启动器时出错。请重试。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_WRONG_PATCH_LISTPLEAS</source>
        <extracomment>Error: wrong patch list. Please download the latest launcher from our website.</extracomment>
        <translation>错误：补丁列表有误。请从官网下载最新的启动器。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FAILED_TO_CREATE_TEMP_FOLDER_</source>
        <extracomment>Failed to create the temporary folder %1.</extracomment>
        <translation>创建临时文件夹 %1 失败。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FORUM</source>
        <extracomment>Forum</extracomment>
        <translation>论坛</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NEWS</source>
        <extracomment>News</extracomment>
        <translation>新闻</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NOT_ENOUGH_FREE_SPACE_ON_DISC_</source>
        <extracomment>Not enough free space on disc to download the update. Please free up space in this folder:</extracomment>
        <translation>磁盘剩余空间不足，无法下载更新。请为以下文件夹释放空间：</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NO_INTERNET_CONNECTION</source>
        <extracomment>No internet connection. Please check your network connection and firewall settings.</extracomment>
        <translation>没有网络连接。请检查您的网络连接和防火墙设置。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PATCHING_REMAINING___</source>
        <extracomment>Patching... time remaining: %1</extracomment>
        <translation>正在安装补丁... 剩余时间：%1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PLAY</source>
        <extracomment>PLAY</extracomment>
        <translation>开始游戏</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REINSTALL_VERSION</source>
        <extracomment>Reinstalling the game</extracomment>
        <translation>正在重新安装游戏</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REPAIRING_VERSION</source>
        <extracomment>Repairing the game</extracomment>
        <translation>正在修复游戏</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_RETRY</source>
        <extracomment>RETRY</extracomment>
        <translation>重试</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_OFFLINE</source>
        <extracomment>Server is offline</extracomment>
        <translation>服务器离线</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_ONLINE</source>
        <extracomment>Server is online</extracomment>
        <translation>服务器在线</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_STARTING</source>
        <extracomment>Server is starting</extracomment>
        <translation>服务器正在启动</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EAST</source>
        <extracomment>East:</extracomment>
        <translation>东部：</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EUROPE</source>
        <extracomment>Europe:</extracomment>
        <translation>欧洲：</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST</source>
        <extracomment>West:</extracomment>
        <translation>西部：</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_TIME</source>
        <extracomment>Server time (UTC)</extracomment>
        <translation>服务器时间（UTC）</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SHOP</source>
        <extracomment>Shop</extracomment>
        <translation>商城</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SUPPORT</source>
        <extracomment>Support</extracomment>
        <translation>客服</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_ALREADY_AN_VARDEN_ONL</source>
        <extracomment>There is already a Varden Online Launcher running.</extracomment>
        <translation>已有一个 Varden Online 启动器正在运行。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_NOT_ENOUGH_DISK_SPACE</source>
        <extracomment>There is not enough disk space where your temporary folder is located. Please free up %1 MB on '%2 (%3)'.</extracomment>
        <translation>临时文件夹所在磁盘的空间不足。请在“%2 (%3)”上释放 %1 MB 空间。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THE_REQUIRED_VERSION_OF_THE_AL</source>
        <extracomment>The required version of the launcher is %1. Press UPDATE to install it.</extracomment>
        <translation>所需的启动器版本为 %1。请点击“更新”进行安装。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE</source>
        <extracomment>UPDATE</extracomment>
        <translation>更新</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE_CANCELLED</source>
        <extracomment>Update cancelled</extracomment>
        <translation>更新已取消</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online 正在运行。请先关闭游戏。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_WIKI</source>
        <extracomment>Wiki</extracomment>
        <translation>百科</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>@LAUNCHER_SETTINGS_ANIMATION_BLEND_WEIGHTS</source>
        <extracomment>Animation blend weights</extracomment>
        <translation>动画混合权重</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ANISOTROPIC_TEXTURE_FILTERING</source>
        <extracomment>Anisotropic texture filtering</extracomment>
        <translation>各向异性纹理过滤</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BLOOM</source>
        <extracomment>Bloom</extracomment>
        <translation>泛光</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BORDERLESS_FULLSCREEN_WINDOW</source>
        <extracomment>Borderless fullscreen window</extracomment>
        <translation>无边框全屏窗口</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CAMERA_SHAKE</source>
        <extracomment>Camera shake</extracomment>
        <translation>镜头晃动</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA</source>
        <extracomment>You cannot do this right now. Please wait until the launcher has finished updating.</extracomment>
        <translation>当前无法执行此操作。请等待启动器完成更新。</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_DISPLAY_MODE</source>
        <extracomment>Display mode</extracomment>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FOOT_STEP_QUALITY</source>
        <extracomment>Footstep quality</extracomment>
        <translation>脚步效果质量</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FULLSCREEN</source>
        <extracomment>Fullscreen</extracomment>
        <translation>全屏</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS_API</source>
        <extracomment>Graphics API</extracomment>
        <translation>图形 API</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGHLIGHT_OBSCURED</source>
        <extracomment>Highlight obscured characters</extracomment>
        <translation>高亮显示被遮挡的角色</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NO</source>
        <extracomment>No</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NOTE_NONSTANDARD_KEYBOARD_IN</source>
        <extracomment>Note: in fullscreen mode, non-standard keyboard input such as an input method editor (IME) may not work. Choose "Borderless fullscreen window" if you need it.</extracomment>
        <translation>注意：在全屏模式下，输入法等非标准键盘输入可能无法使用。如需使用，请选择“无边框全屏窗口”。</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_OFF</source>
        <extracomment>Off</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PREFAB_QUALITY</source>
        <extracomment>Prefab quality</extracomment>
        <translation>物体质量</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_QUALITY</source>
        <extracomment>Quality</extracomment>
        <translation>画质</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALLING_THE_GAME_IS_ONLY_</source>
        <extracomment>Reinstalling the game is only necessary if a repair did not help. Every game file is checked; each missing or damaged file is downloaded again. Do you want to continue?</extracomment>
        <translation>仅当修复无效时才需要重新安装游戏。将检查所有游戏文件，并重新下载缺失或损坏的文件。是否继续？</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_RESOLUTION</source>
        <extracomment>Resolution</extracomment>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADER_QUALITY</source>
        <extracomment>Shader quality</extracomment>
        <translation>着色器质量</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW</source>
        <extracomment>Shadows</extracomment>
        <translation>阴影</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_CASCADES</source>
        <extracomment>Shadow cascades</extracomment>
        <translation>阴影级联</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_DISTANCE</source>
        <extracomment>Shadow distance</extracomment>
        <translation>阴影距离</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_RESOLUTION</source>
        <extracomment>Shadow resolution</extracomment>
        <translation>阴影分辨率</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHOW_EFFECTS</source>
        <extracomment>Show effects</extracomment>
        <translation>显示特效</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SKIP_INTRO_VIDEO</source>
        <extracomment>Skip intro video</extracomment>
        <translation>跳过开场视频</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SMAA</source>
        <extracomment>Anti-aliasing (SMAA)</extracomment>
        <translation>抗锯齿（SMAA）</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SOFT_PARTICLES</source>
        <extracomment>Soft particles</extracomment>
        <translation>软粒子</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SSAO</source>
        <extracomment>Ambient occlusion (SSAO)</extracomment>
        <translation>环境光遮蔽（SSAO）</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online 正在运行。请先关闭游戏。</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOWED</source>
        <extracomment>Windowed</extracomment>
        <translation>窗口化</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOW_ANIMATIONS</source>
        <extracomment>Window animations</extracomment>
        <translation>窗口动画</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_YES</source>
        <extracomment>Yes</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ON</source>
        <extracomment>On</extracomment>
        <translation>开启</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LOW</source>
        <extracomment>Low</extracomment>
        <translation>低</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_MEDIUM</source>
        <extracomment>Medium</extracomment>
        <translation>中</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGH</source>
        <extracomment>High</extracomment>
        <translation>高</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ULTRA</source>
        <extracomment>Ultra</extracomment>
        <translation>极高</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SELF</source>
        <extracomment>Self</extracomment>
        <translation>仅自己</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALL</source>
        <extracomment>All</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NORMAL</source>
        <extracomment>Normal</extracomment>
        <translation>普通</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CUSTOM</source>
        <extracomment>Custom</extracomment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GENERAL</source>
        <extracomment>General</extracomment>
        <translation>常规</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS</source>
        <extracomment>Graphics</extracomment>
        <translation>图形</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NETWORK</source>
        <extracomment>Network</extracomment>
        <translation>网络</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LANGUAGE</source>
        <extracomment>Language</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_FOLDER</source>
        <extracomment>Game folder</extracomment>
        <translation>游戏文件夹</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PROFILE</source>
        <extracomment>Profile</extracomment>
        <translation>配置方案</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REPAIR</source>
        <extracomment>Repair</extracomment>
        <translation>修复</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALL</source>
        <extracomment>Reinstall</extracomment>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_LOGS</source>
        <extracomment>Game logs</extracomment>
        <translation>游戏日志</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LAUNCHER_LOGS</source>
        <extracomment>Launcher logs</extracomment>
        <translation>启动器日志</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CLEAN_TEMPORARY_FOLDER_ON_CLOSE</source>
        <extracomment>Clean the temporary folder when the launcher closes</extracomment>
        <translation>关闭启动器时清理临时文件夹</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALTERNATIVE_ROUTING</source>
        <extracomment>Use alternative routing</extracomment>
        <translation>使用备用线路</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SERVER_PASSWORD</source>
        <extracomment>Server password</extracomment>
        <translation>服务器密码</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_APPLY</source>
        <extracomment>Apply</extracomment>
        <translation>应用</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>@PROFILESETTINGSGUI_DEFAULT_PROFILE_NAME</source>
        <extracomment>Default</extracomment>
        <translation>默认</translation>
    </message>
</context>
</TS>
