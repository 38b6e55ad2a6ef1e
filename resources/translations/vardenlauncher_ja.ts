<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>MainDialog</name>
    <message>
        <source>@LAUNCHER_MAINDIALOG_2_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game so that it can be updated.</extracomment>
        <translation>Varden Online が実行中です。アップデートできるようにゲームを終了してください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ACCOUNT</source>
        <extracomment>Account</extracomment>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ALREADY_RUNNING</source>
        <extracomment>Already running</extracomment>
        <translation>既に実行中です</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANCEL</source>
        <extracomment>CANCEL</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CANNOT_SWITCH_SERVERS_RIGHT_NO</source>
        <extracomment>You cannot switch servers right now. Please wait until the current update step has finished.</extracomment>
        <translation>現在サーバーを切り替えることはできません。現在のアップデート処理が完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CDN_DELIVERED_OUTDATED_MANIFES</source>
        <extracomment>The update server delivered an outdated manifest. Please try again in a few minutes.</extracomment>
        <translation>アップデートサーバーから古いマニフェストが届きました。数分後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_GAME_DATA_INTEGRITY</source>
        <extracomment>Checking game data integrity...</extracomment>
        <translation>ゲームデータの整合性を確認しています...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_CHECKING_SERVER_STATUS</source>
        <extracomment>Checking server status...</extracomment>
        <translation>サーバーの状態を確認しています...</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_CREATE_TEMP_FOLDER_</source>
        <extracomment>Could not create the folder "%1" in the temporary folder %2.</extracomment>
        <translation>一時フォルダー %2 にフォルダー「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_COULD_NOT_READ_PATCH_MANIFEST</source>
        <extracomment>Could not read the patch manifest.</extracomment>
        <translation>パッチマニフェストを読み込めませんでした。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DAILY_MAINTENANCE</source>
        <extracomment>daily maintenance</extracomment>
        <translation>定期メンテナンス</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DEVELOPER_MODE_ENABLED</source>
        <extracomment>Developer mode enabled.</extracomment>
        <translation>開発者モードが有効になりました。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING_REMAINING___</source>
        <extracomment>Downloading... time remaining: %1</extracomment>
        <translation>ダウンロード中... 残り時間: %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_DOWNLOADING__MB__</source>
        <extracomment>Downloading: %1 MB of %2 MB</extracomment>
        <translation>ダウンロード中: %1 MB / %2 MB</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR</source>
        <extracomment>Error</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD_LATEST_</source>
        <extracomment>Error: cannot download the latest file list %1 (%2).</extracomment>
        <translation>エラー: 最新のファイルリスト %1 をダウンロードできません（%2）。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_CANNOT_DOWNLOAD__ER</source>
        <extracomment>Error: cannot download %1. Error: %2</extracomment>
        <translation>エラー: %1 をダウンロードできません。エラー内容: %2</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_COULD_NOT_VERIFY_IDENTI</source>
        <extracomment>Error: could not verify the identity of the update server. Please check your connection or download the latest launcher from our website.</extracomment>
        <translation>エラー: アップデートサーバーの身元を確認できませんでした。接続を確認するか、公式サイトから最新のランチャーをダウンロードしてください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_DOWNLOADING_NEW_VARDEN_O</source>
        <extracomment>Error downloading the new Varden Online Launcher. Please try again.</extracomment>
        <translation>新しい Varden Online ランチャーのダウンロード中にエラーが発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_ERROR_WRONG_PATCH_LISTPLEAS</source>
        <extracomment>Error: wrong patch list. Please download the latest launcher from our website.</extracomment>
        <translation>エラー: パッチリストが正しくありません。公式サイトから最新のランチャーをダウンロードしてください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FAILED_TO_CREATE_TEMP_FOLDER_</source>
        <extracomment>Failed to create the temporary folder %1.</extracomment>
        <translation>一時フォルダー %1 の作成に失敗しました。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_FORUM</source>
        <extracomment>Forum</extracomment>
        <translation>フォーラム</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NEWS</source>
        <extracomment>News</extracomment>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NOT_ENOUGH_FREE_SPACE_ON_DISC_</source>
        <extracomment>Not enough free space on disc to download the update. Please free up space in this folder:</extracomment>
        <translation>アップデートをダウンロードするためのディスクの空き容量が不足しています。次のフォルダーの空き容量を確保してください:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_NO_INTERNET_CONNECTION</source>
        <extracomment>No internet connection. Please check your network connection and firewall settings.</extracomment>
        <translation>インターネットに接続されていません。ネットワーク接続とファイアウォールの設定を確認してください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PATCHING_REMAINING___</source>
        <extracomment>Patching... time remaining: %1</extracomment>
        <translation>パッチを適用中... 残り時間: %1</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_PLAY</source>
        <extracomment>PLAY</extracomment>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REINSTALL_VERSION</source>
        <extracomment>Reinstalling the game</extracomment>
        <translation>ゲームを再インストールしています</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_REPAIRING_VERSION</source>
        <extracomment>Repairing the game</extracomment>
        <translation>ゲームを修復しています</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_RETRY</source>
        <extracomment>RETRY</extracomment>
        <translation>再試行</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_OFFLINE</source>
        <extracomment>Server is offline</extracomment>
        <translation>サーバーはオフラインです</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_ONLINE</source>
        <extracomment>Server is online</extracomment>
        <translation>サーバーはオンラインです</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_IS_STARTING</source>
        <extracomment>Server is starting</extracomment>
        <translation>サーバーを起動しています</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EAST</source>
        <extracomment>East:</extracomment>
        <translation>東部:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_EUROPE</source>
        <extracomment>Europe:</extracomment>
        <translation>ヨーロッパ:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_PREFIX_WEST</source>
        <extracomment>West:</extracomment>
        <translation>西部:</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SERVER_TIME</source>
        <extracomment>Server time (UTC)</extracomment>
        <translation>サーバー時刻 (UTC)</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SHOP</source>
        <extracomment>Shop</extracomment>
        <translation>ショップ</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_SUPPORT</source>
        <extracomment>Support</extracomment>
        <translation>サポート</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_ALREADY_AN_VARDEN_ONL</source>
        <extracomment>There is already a Varden Online Launcher running.</extracomment>
        <translation>Varden Online ランチャーは既に実行中です。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THERE_IS_NOT_ENOUGH_DISK_SPACE</source>
        <extracomment>There is not enough disk space where your temporary folder is located. Please free up %1 MB on '%2 (%3)'.</extracomment>
        <translation>一時フォルダーのあるディスクの空き容量が不足しています。「%2 (%3)」に %1 MB の空き容量を確保してください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_THE_REQUIRED_VERSION_OF_THE_AL</source>
        <extracomment>The required version of the launcher is %1. Press UPDATE to install it.</extracomment>
        <translation>必要なランチャーのバージョンは %1 です。「アップデート」を押してインストールしてください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE</source>
        <extracomment>UPDATE</extracomment>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_UPDATE_CANCELLED</source>
        <extracomment>Update cancelled</extracomment>
        <translation>アップデートはキャンセルされました</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online が実行中です。先にゲームを終了してください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_MAINDIALOG_WIKI</source>
        <extracomment>Wiki</extracomment>
        <translation>Wiki</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>@LAUNCHER_SETTINGS_ANIMATION_BLEND_WEIGHTS</source>
        <extracomment>Animation blend weights</extracomment>
        <translation>アニメーションのブレンドウェイト</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ANISOTROPIC_TEXTURE_FILTERING</source>
        <extracomment>Anisotropic texture filtering</extracomment>
        <translation>異方性テクスチャフィルタリング</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BLOOM</source>
        <extracomment>Bloom</extracomment>
        <translation>ブルーム</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_BORDERLESS_FULLSCREEN_WINDOW</source>
        <extracomment>Borderless fullscreen window</extracomment>
        <translation>ボーダーレスフルスクリーンウィンドウ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CAMERA_SHAKE</source>
        <extracomment>Camera shake</extracomment>
        <translation>カメラの揺れ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANNOT_DO_THIS_RIGHT_NOW_PLEA</source>
        <extracomment>You cannot do this right now. Please wait until the launcher has finished updating.</extracomment>
        <translation>現在この操作は実行できません。ランチャーのアップデートが完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_DISPLAY_MODE</source>
        <extracomment>Display mode</extracomment>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FOOT_STEP_QUALITY</source>
        <extracomment>Footstep quality</extracomment>
        <translation>足跡の品質</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_FULLSCREEN</source>
        <extracomment>Fullscreen</extracomment>
        <translation>フルスクリーン</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS_API</source>
        <extracomment>Graphics API</extracomment>
        <translation>グラフィックス API</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_HIGHLIGHT_OBSCURED</source>
        <extracomment>Highlight obscured characters</extracomment>
        <translation>隠れたキャラクターを強調表示</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NO</source>
        <extracomment>No</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NOTE_NONSTANDARD_KEYBOARD_IN</source>
        <extracomment>Note: in fullscreen mode, non-standard keyboard input such as an input method editor (IME) may not work. Choose "Borderless fullscreen window" if you need it.</extracomment>
        <translation>注意: フルスクリーンモードでは、IME などの標準以外のキーボード入力が機能しない場合があります。必要な場合は「ボーダーレスフルスクリーンウィンドウ」を選択してください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_OFF</source>
        <extracomment>Off</extracomment>
        <translation>オフ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PREFAB_QUALITY</source>
        <extracomment>Prefab quality</extracomment>
        <translation>オブジェクトの品質</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_QUALITY</source>
        <extracomment>Quality</extracomment>
        <translation>画質</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALLING_THE_GAME_IS_ONLY_</source>
        <extracomment>Reinstalling the game is only necessary if a repair did not help. Every game file is checked; each missing or damaged file is downloaded again. Do you want to continue?</extracomment>
        <translation>ゲームの再インストールは、修復で問題が解決しなかった場合にのみ必要です。すべてのゲームファイルを確認し、欠けているファイルや破損したファイルを再度ダウンロードします。続行しますか？</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_RESOLUTION</source>
        <extracomment>Resolution</extracomment>
        <translation>解像度</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADER_QUALITY</source>
        <extracomment>Shader quality</extracomment>
        <translation>シェーダーの品質</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW</source>
        <extracomment>Shadows</extracomment>
        <translation>影</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_CASCADES</source>
        <extracomment>Shadow cascades</extracomment>
        <translation>影のカスケード</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_DISTANCE</source>
        <extracomment>Shadow distance</extracomment>
        <translation>影の描画距離</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHADOW_RESOLUTION</source>
        <extracomment>Shadow resolution</extracomment>
        <translation>影の解像度</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SHOW_EFFECTS</source>
        <extracomment>Show effects</extracomment>
        <translation>エフェクトの表示</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SKIP_INTRO_VIDEO</source>
        <extracomment>Skip intro video</extracomment>
        <translation>イントロ動画をスキップ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SMAA</source>
        <extracomment>Anti-aliasing (SMAA)</extracomment>
        <translation>アンチエイリアス (SMAA)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SOFT_PARTICLES</source>
        <extracomment>Soft particles</extracomment>
        <translation>ソフトパーティクル</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SSAO</source>
        <extracomment>Ambient occlusion (SSAO)</extracomment>
        <translation>アンビエントオクルージョン (SSAO)</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_VARDEN_ONLINE_IS_CURRENTLY_RUN</source>
        <extracomment>Varden Online is currently running. Please close the game first.</extracomment>
        <translation>Varden Online が実行中です。先にゲームを終了してください。</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOWED</source>
        <extracomment>Windowed</extracomment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_WINDOW_ANIMATIONS</source>
        <extracomment>Window animations</extracomment>
        <translation>ウィンドウアニメーション</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_YES</source>
        <extracomment>Yes</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ON</source>
        <extracomment>On</extracomment>
        <translation>オン</translation>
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
        <translation>最高</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SELF</source>
        <extracomment>Self</extracomment>
        <translation>自分のみ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALL</source>
        <extracomment>All</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NORMAL</source>
        <extracomment>Normal</extracomment>
        <translation>標準</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CUSTOM</source>
        <extracomment>Custom</extracomment>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SETTINGS</source>
        <extracomment>Settings</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GENERAL</source>
        <extracomment>General</extracomment>
        <translation>一般</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GRAPHICS</source>
        <extracomment>Graphics</extracomment>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_NETWORK</source>
        <extracomment>Network</extracomment>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LANGUAGE</source>
        <extracomment>Language</extracomment>
        <translation>言語</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_FOLDER</source>
        <extracomment>Game folder</extracomment>
        <translation>ゲームフォルダー</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_PROFILE</source>
        <extracomment>Profile</extracomment>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REPAIR</source>
        <extracomment>Repair</extracomment>
        <translation>修復</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_REINSTALL</source>
        <extracomment>Reinstall</extracomment>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_GAME_LOGS</source>
        <extracomment>Game logs</extracomment>
        <translation>ゲームログ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_LAUNCHER_LOGS</source>
        <extracomment>Launcher logs</extracomment>
        <translation>ランチャーログ</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CLEAN_TEMPORARY_FOLDER_ON_CLOSE</source>
        <extracomment>Clean the temporary folder when the launcher closes</extracomment>
        <translation>ランチャーの終了時に一時フォルダーを空にする</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_ALTERNATIVE_ROUTING</source>
        <extracomment>Use alternative routing</extracomment>
        <translation>代替ルーティングを使用する</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_SERVER_PASSWORD</source>
        <extracomment>Server password</extracomment>
        <translation>サーバーパスワード</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_APPLY</source>
        <extracomment>Apply</extracomment>
        <translation>適用</translation>
    </message>
    <message>
        <source>@LAUNCHER_SETTINGS_CANCEL</source>
        <extracomment>Cancel</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>@PROFILESETTINGSGUI_DEFAULT_PROFILE_NAME</source>
        <extracomment>Default</extracomment>
        <translation>デフォルト</translation>
    </message>
</context>
</TS>
