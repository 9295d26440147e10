<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>TFileTexts</name>
    <message>
        <source>「%1」を読み込めません。
</source>
        <translation>Cannot read &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>「%1」に保存できません。
</source>
        <translation>Cannot save to &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>「%1」は途中経過の記録として読めません。</source>
        <translation>&quot;%1&quot; cannot be read as saved progress.</translation>
    </message>
    <message>
        <source>途中経過の記録が別のウィンドウで使われています</source>
        <translation>The saved progress is in use by another window</translation>
    </message>
    <message>
        <source>フォルダを作れません</source>
        <translation>Cannot create the folder</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです</source>
        <translation>It is a folder, not a file</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>Access denied</translation>
    </message>
    <message>
        <source>ファイルが見つかりません</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>読み込み専用の場所なので書き込めません</source>
        <translation>Cannot write to a read-only location</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <source>リンクをたどりきれません</source>
        <translation>Cannot follow the link</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>The name is too long</translation>
    </message>
    <message>
        <source>ディスクの読み書きでエラーが起きました</source>
        <translation>A disk read or write error occurred</translation>
    </message>
    <message>
        <source>ほかのプログラムが使っています</source>
        <translation>Another program is using it</translation>
    </message>
    <message>
        <source>ファイルの操作に失敗しました（エラー番号 %1）</source>
        <translation>The file operation failed (error %1)</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります</source>
        <translation>A folder with the same name exists</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます（上限 %1 バイト）</source>
        <translation>The file is too large (limit: %1 bytes)</translation>
    </message>
    <message>
        <source>行の番号が範囲外です</source>
        <translation>Line number out of range</translation>
    </message>
    <message>
        <source>%1行目：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>盤の大きさ %1 × %2 は 1 から %3 まででなければなりません</source>
        <translation>The board size %1 × %2 must be from 1 to %3</translation>
    </message>
    <message>
        <source>盤の行がありません（%1 行必要です）</source>
        <translation>Board rows are missing (%1 rows needed)</translation>
    </message>
    <message>
        <source>盤の行が短すぎます（%1 文字必要です）</source>
        <translation>A board row is too short (%1 characters needed)</translation>
    </message>
    <message>
        <source>手数 %1 は %2 までです</source>
        <translation>The move count %1 may be at most %2</translation>
    </message>
    <message>
        <source>経過時間 %1 が範囲外です</source>
        <translation>The elapsed time %1 is out of range</translation>
    </message>
    <message>
        <source>手数は %1 ですが、手の行は %2 行しかありません</source>
        <translation>The move count is %1, but there are only %2 move lines</translation>
    </message>
    <message>
        <source>手の位置 %1 が盤の外です</source>
        <translation>The move position %1 is off the board</translation>
    </message>
    <message>
        <source>手の位置 %1 は柱です</source>
        <translation>The move position %1 is a pillar</translation>
    </message>
    <message>
        <source>手の種類 %1 は 0（電灯）か 1（×）でなければなりません</source>
        <translation>The move type %1 must be 0 (lamp) or 1 (×)</translation>
    </message>
    <message>
        <source>「%1」は問題ファイルとして読めません。
</source>
        <translation>&quot;%1&quot; cannot be read as a puzzle file.
</translation>
    </message>
    <message>
        <source>盤が編集されたため、手順がこの盤に合いません。手順付きでは保存できません（「開始」でやり直してください）。
</source>
        <translation>The board was edited, so the moves no longer fit it. It cannot be saved with its moves (press &quot;Start&quot; to begin again).
</translation>
    </message>
    <message>
        <source>記録ファイル「RecVelutorim.txt」を読み込めなかったので、記録を保存できません。</source>
        <translation>The records file &quot;RecVelutorim.txt&quot; could not be read, so records cannot be saved.</translation>
    </message>
    <message>
        <source>ヌアラパズル&#x3000;ベルトリム</source>
        <translation>Nuara Puzzle Velutorim</translation>
    </message>
    <message>
        <source>記録ファイルを別のウィンドウが使い続けています</source>
        <translation>Another window keeps using the records file</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;</source>
        <translation>   </translation>
    </message>
    <message>
        <source>&#x3000;記録なし</source>
        <translation>   No record</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>TTexts</name>
    <message>
        <source>小&#x3000;&#x3000;10×10</source>
        <translation>Small  10×10</translation>
    </message>
    <message>
        <source>ベルトリム問題</source>
        <translation>Velutorim puzzles</translation>
    </message>
    <message>
        <source>中&#x3000;&#x3000;17×17</source>
        <translation>Medium 17×17</translation>
    </message>
    <message>
        <source>ベルトリム問題(中)</source>
        <translation>Velutorim puzzles (medium)</translation>
    </message>
    <message>
        <source>大&#x3000;&#x3000;25×25</source>
        <translation>Large  25×25</translation>
    </message>
    <message>
        <source>ベルトリム問題(大)</source>
        <translation>Velutorim puzzles (large)</translation>
    </message>
    <message>
        <source>特大&#x3000;50×64</source>
        <translation>Huge   50×64</translation>
    </message>
    <message>
        <source>ベルトリム問題(特大)</source>
        <translation>Velutorim puzzles (huge)</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>ベルトリムの問題すべて (*.txt)</source>
        <translation>All Velutorim puzzles (*.txt)</translation>
    </message>
    <message>
        <source>すべて (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>ベルトリム (Velutorim*.txt)</source>
        <translation>Velutorim (Velutorim*.txt)</translation>
    </message>
    <message>
        <source>^\s*(\d{1,3})\s*(?:[xX×＊*,、]|\s)\s*(\d{1,3})\s*$</source>
        <translation>^\s*(\d{1,3})\s*(?:[xX×＊*,、]|\s)\s*(\d{1,3})\s*$</translation>
    </message>
    <message>
        <source>爪を移動すると拡大・縮小します</source>
        <translation>Move the slider to zoom in or out</translation>
    </message>
    <message>
        <source>柱</source>
        <translation>Pillar</translation>
    </message>
    <message>
        <source>０</source>
        <translation>0</translation>
    </message>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>その他…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>かんたん</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>むずかしい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>問題編集</source>
        <translation>Edit puzzle</translation>
    </message>
    <message>
        <source>パズル実行</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>検証</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>自動作成</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>対称</source>
        <translation>Sym.</translation>
    </message>
    <message>
        <source>印刷・出力</source>
        <translation>Print/Export</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>続行</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>0000手</source>
        <translation>0000 moves</translation>
    </message>
    <message>
        <source>中断</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>  00分00秒</source>
        <translation>  00 min 00 s</translation>
    </message>
    <message>
        <source>ヒント</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>問題一覧</source>
        <translation>Puzzle list</translation>
    </message>
    <message>
        <source>説明表示</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>終了 (&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>点対称</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>左右対称</source>
        <translation>Left-right</translation>
    </message>
    <message>
        <source>上下対称</source>
        <translation>Up-down</translation>
    </message>
    <message>
        <source>問題を書き出す…</source>
        <translation>Export puzzle…</translation>
    </message>
    <message>
        <source>解答を書き出す…</source>
        <translation>Export solution…</translation>
    </message>
    <message>
        <source>印刷…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>複数の問題を印刷…</source>
        <translation>Print several puzzles…</translation>
    </message>
    <message>
        <source>保存してませんが，新しい問題を作りますか ? </source>
        <translation>Not saved. Make a new puzzle anyway?</translation>
    </message>
    <message>
        <source>保存してませんが，新しい問題を開きますか ? </source>
        <translation>Not saved. Open another puzzle anyway?</translation>
    </message>
    <message>
        <source>保存してませんが，終了しますか</source>
        <translation>Not saved. Exit anyway?</translation>
    </message>
    <message>
        <source>途中のゲームを消して問題編集に移りますか ? </source>
        <translation>Discard the game in progress and switch to Edit puzzle?</translation>
    </message>
    <message>
        <source>途中ですが，最初からやり直しますか ? </source>
        <translation>A game is in progress. Start over from the beginning?</translation>
    </message>
    <message>
        <source>前回のゲームを再開しますか ? </source>
        <translation>Resume the previous game?</translation>
    </message>
    <message>
        <source>前回の問題編集を再開しますか ? </source>
        <translation>Resume editing the previous puzzle?</translation>
    </message>
    <message>
        <source>前回の途中経過は「%1」に取っておきました．</source>
        <translation>The previous session&apos;s progress was set aside as &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>前回の途中経過を読めなかったので，「%1」に取っておきました．
</source>
        <translation>The previous session&apos;s progress could not be read, so it was set aside as &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>前回の途中経過「%1」を別の場所に移せなかったので，そのままにしてあります．
</source>
        <translation>The previous session&apos;s progress &quot;%1&quot; could not be moved elsewhere, so it was left where it is.
</translation>
    </message>
    <message>
        <source>途中経過を記録できません．こまめに保存してください．
</source>
        <translation>Progress cannot be recorded. Please save often.
</translation>
    </message>
    <message>
        <source>盤の大きさを，行数と列数で入れてください（どちらも 1 から %1，例：30 40）</source>
        <translation>Enter the board size as rows and columns (each 1 to %1, e.g. 30 40)</translation>
    </message>
    <message>
        <source>「%1」は盤の大きさになりません．
行数と列数を，どちらも 1 から %2 までの数で入れてください（例：30 40）．</source>
        <translation>&quot;%1&quot; is not a board size.
Enter the rows and columns, each a number from 1 to %2 (e.g. 30 40).</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>手</source>
        <translation> moves</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;お&#x3000;め&#x3000;で&#x3000;と&#x3000;う&#x3000;&#x3000;
時間&#x3000;</source>
        <translation>    Congratulations!    
Time: </translation>
    </message>
    <message>
        <source>&#x3000;新記録</source>
        <translation>   New record!</translation>
    </message>
    <message>
        <source>
解答を「%1」に保存しました</source>
        <translation>
The solution was saved to &quot;%1&quot;</translation>
    </message>
    <message>
        <source>
ヒントを使ったので記録は残りません</source>
        <translation>
Hints were used, so no record is kept</translation>
    </message>
    <message>
        <source>
この問題はまだ保存していないので記録は残りません．保存すると，次から記録が残ります</source>
        <translation>
This puzzle is not saved yet, so no record is kept. Once you save it, records will be kept</translation>
    </message>
    <message>
        <source>
記録と解答はまだ保存できていません．保存できしだい保存します</source>
        <translation>
The record and solution are not saved yet. They will be saved as soon as possible</translation>
    </message>
    <message>
        <source>記録と解答を保存できませんでした．保存できしだい保存します．
</source>
        <translation>The record and solution could not be saved. They will be saved as soon as possible.
</translation>
    </message>
    <message>
        <source>記録と解答をまだ保存できていませんが，終了しますか</source>
        <translation>The record and solution are not saved yet. Exit anyway?</translation>
    </message>
    <message>
        <source>フォルダ「%1」には記録と解答を保存できないので，このフォルダの問題の記録は残りません．
</source>
        <translation>Records and solutions cannot be saved in the folder &quot;%1&quot;, so no records are kept for its puzzles.
</translation>
    </message>
    <message>
        <source>別のウィンドウが記録を書き込んでいます．終わるのを待っています…</source>
        <translation>Another window is writing the records. Waiting for it to finish…</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>最高記録</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>最後に遊んだ日</source>
        <translation>Last played</translation>
    </message>
    <message>
        <source>推測が必要です</source>
        <translation>Needs guessing</translation>
    </message>
    <message>
        <source>解が複数</source>
        <translation>Several solutions</translation>
    </message>
    <message>
        <source>解なし</source>
        <translation>No solution</translation>
    </message>
    <message>
        <source>判定できず</source>
        <translation>Not graded in time</translation>
    </message>
    <message>
        <source>…</source>
        <translation>…</translation>
    </message>
    <message>
        <source>読み込めません：</source>
        <translation>Cannot read: </translation>
    </message>
    <message>
        <source>このフォルダを読めません：</source>
        <translation>Cannot read this folder: </translation>
    </message>
    <message>
        <source>次の問題を探しています…</source>
        <translation>Looking for the next puzzle…</translation>
    </message>
    <message>
        <source>フォルダを選ぶ…</source>
        <translation>Choose folder…</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>大きさ：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>難易度：</source>
        <translation>Difficulty:</translation>
    </message>
    <message>
        <source>解いた問題&#x3000;%1／%2</source>
        <translation>Solved   %1/%2</translation>
    </message>
    <message>
        <source>%1 %2／%3</source>
        <translation>%1 %2/%3</translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>大きさと難易度ごとの最高記録（棒：中央値，線：いちばん速い記録）</source>
        <translation>Best times by size and difficulty (bar: median, line: fastest)</translation>
    </message>
    <message>
        <source>ファイルを読んでいます&#x3000;%1／%2</source>
        <translation>Reading files   %1/%2</translation>
    </message>
    <message>
        <source>難易度を調べています&#x3000;%1／%2</source>
        <translation>Grading difficulty   %1/%2</translation>
    </message>
    <message>
        <source>新しい問題…</source>
        <translation>New puzzle…</translation>
    </message>
    <message>
        <source>新しい問題</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>行 × 列：</source>
        <translation>Rows × columns:</translation>
    </message>
    <message>
        <source>解いた</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>途中（ヒントあり）</source>
        <translation>In progress (hinted)</translation>
    </message>
    <message>
        <source>途中</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>未着手</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>読み込めません</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>次の問題</source>
        <translation>Next puzzle</translation>
    </message>
    <message>
        <source>このフォルダには，まだ解いていない問題がほかにありません．</source>
        <translation>There are no other unsolved puzzles in this folder.</translation>
    </message>
    <message>
        <source>このフォルダには問題のファイルがありません．</source>
        <translation>There are no puzzle files in this folder.</translation>
    </message>
    <message>
        <source>パズル実行を選び，開始を押すと●を置けます</source>
        <translation>Choose Play and press Start to place lamps (●)</translation>
    </message>
    <message>
        <source>開始を押すと時計が動き，●を置けます</source>
        <translation>Press Start: the clock runs and you can place ●</translation>
    </message>
    <message>
        <source>続行を押すと時計が動き，続きから●を置けます</source>
        <translation>Press Continue: the clock runs and you can go on placing ●</translation>
    </message>
    <message>
        <source>続行を押すと続きから，開始を押すと最初から●を置けます</source>
        <translation>Press Continue to go on, or Start to place ● from the beginning</translation>
    </message>
    <message>
        <source>解けました．開始を押すと最初から解き直せます</source>
        <translation>Solved. Press Start to solve it again from the beginning</translation>
    </message>
    <message>
        <source>中断中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>手順の記録がいっぱいです（%1 手）。これ以上の手は打てません。</source>
        <translation>The move record is full (%1 moves). No more moves can be made.</translation>
    </message>
    <message>
        <source>経過時間があふれました</source>
        <translation>The elapsed time overflowed</translation>
    </message>
    <message>
        <source>難易度は時間内に判定できませんでした</source>
        <translation>The difficulty could not be graded in time</translation>
    </message>
    <message>
        <source>難易度：推測が必要です</source>
        <translation>Difficulty: Needs guessing</translation>
    </message>
    <message>
        <source>（いちばん難しい手筋：「%1」）</source>
        <translation> (hardest technique: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>
数字を一つ足して良くなる所は見つかりませんでした．</source>
        <translation>
No place was found where adding one number would help.</translation>
    </message>
    <message>
        <source>
数字を足す候補は時間内に見つかりませんでした．</source>
        <translation>
No place to add a number was found in time.</translation>
    </message>
    <message>
        <source>
数字を足すなら（破線の四角，ボタンで置けます）：</source>
        <translation>
Numbers you could add (dashed squares; the buttons place them):</translation>
    </message>
    <message>
        <source>
&#x3000;%1 → </source>
        <translation>
  %1 → </translation>
    </message>
    <message>
        <source>解がひとつに</source>
        <translation>unique solution</translation>
    </message>
    <message>
        <source>決まらないマス %1 個</source>
        <translation>%1 undetermined cells</translation>
    </message>
    <message>
        <source>
（白マスに置くときは，対称の位置のマスも柱になります）</source>
        <translation>
(On a white cell, the symmetric cell becomes a pillar too.)</translation>
    </message>
    <message>
        <source>
（時間内にすべての候補は調べきれませんでした）</source>
        <translation>
(Not every candidate could be checked in time.)</translation>
    </message>
    <message>
        <source>検証：唯一解</source>
        <translation>Check: unique solution</translation>
    </message>
    <message>
        <source>この問題の解はひとつです．
%1
電灯の数：%2 個</source>
        <translation>This puzzle has exactly one solution.
%1
Lamps: %2</translation>
    </message>
    <message>
        <source>検証：複数解</source>
        <translation>Check: several solutions</translation>
    </message>
    <message>
        <source>この問題には解が複数あります．
解によって●が入ったり入らなかったりするマス（%1 個）に青い枠を付けます．%2</source>
        <translation>This puzzle has several solutions.
Blue frames mark the cells (%1) that have a ● in some solutions and not in others.%2</translation>
    </message>
    <message>
        <source>
（時間内に調べきれなかったマスがあります）</source>
        <translation>
(Some cells could not be checked in time.)</translation>
    </message>
    <message>
        <source>検証：解なし</source>
        <translation>Check: no solution</translation>
    </message>
    <message>
        <source>この問題には解がありません．
原因のマスは特定できませんでした．</source>
        <translation>This puzzle has no solution.
The cells causing it could not be found.</translation>
    </message>
    <message>
        <source>この問題には解がありません．
原因になっている数字やマスに青い枠を付けます．</source>
        <translation>This puzzle has no solution.
Blue frames mark the numbers and cells that cause it.</translation>
    </message>
    <message>
        <source>検証：未決定</source>
        <translation>Check: undecided</translation>
    </message>
    <message>
        <source>時間内に解の数を判定できませんでした．</source>
        <translation>The number of solutions could not be determined in time.</translation>
    </message>
    <message>
        <source>解を表示</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>2つの解を表示</source>
        <translation>Show 2 solutions</translation>
    </message>
    <message>
        <source>%1行%2列に</source>
        <translation>Row %1, column %2: </translation>
    </message>
    <message>
        <source>この大きさと難易度の問題を時間内に作れませんでした．</source>
        <translation>A puzzle of this size and difficulty could not be made in time.</translation>
    </message>
    <message>
        <source>緑の枠のマスには●が入ります．
</source>
        <translation>The cell in the green frame gets a ●.
</translation>
    </message>
    <message>
        <source>橙色の枠のマスには●を置けません．
</source>
        <translation>The cell in the orange frame cannot have a ●.
</translation>
    </message>
    <message>
        <source>赤紫の枠の●は正解の配置にありません．</source>
        <translation>The ● in the crimson frame is not in the solution.</translation>
    </message>
    <message>
        <source>赤紫の枠の×のマスには，正解では●が入ります．</source>
        <translation>The × in the crimson frame marks a cell that has a ● in the solution.</translation>
    </message>
    <message>
        <source>この問題には解がありません．</source>
        <translation>This puzzle has no solution.</translation>
    </message>
    <message>
        <source>この問題には解が複数あるので，ヒントを出せません．</source>
        <translation>This puzzle has several solutions, so no hint can be given.</translation>
    </message>
    <message>
        <source>時間内にヒントを見つけられませんでした．</source>
        <translation>No hint was found in time.</translation>
    </message>
    <message>
        <source>もう決まっていないマスはありません．</source>
        <translation>No undecided cells are left.</translation>
    </message>
    <message>
        <source>%1行%2列</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>緑の枠のマスには●が入ります．</source>
        <translation>The cell in the green frame gets a ●.</translation>
    </message>
    <message>
        <source>橙色の枠のマスには●を置けません．</source>
        <translation>The cell in the orange frame cannot have a ●.</translation>
    </message>
    <message>
        <source>
仮に，ここに</source>
        <translation>
Suppose </translation>
    </message>
    <message>
        <source>●を置いたとして</source>
        <translation>a ● goes here</translation>
    </message>
    <message>
        <source>●を置かないとして</source>
        <translation>no ● goes here</translation>
    </message>
    <message>
        <source>（紫の丸の</source>
        <translation> (purple circle </translation>
    </message>
    <message>
        <source>），考えを進めます．</source>
        <translation>), and follow where it leads.</translation>
    </message>
    <message>
        <source>に●が入ります</source>
        <translation> gets a ●</translation>
    </message>
    <message>
        <source>には●を置けません</source>
        <translation> cannot have a ●</translation>
    </message>
    <message>
        <source>）．</source>
        <translation>).</translation>
    </message>
    <message>
        <source>
（ヒントをもう一度押すと，次へ進みます．%1／%2）</source>
        <translation>
(Press Hint again for the next step. %1/%2)</translation>
    </message>
    <message>
        <source>
すると，</source>
        <translation>
Then </translation>
    </message>
    <message>
        <source>
矛盾するので，</source>
        <translation>
That is a contradiction, so </translation>
    </message>
    <message>
        <source>ここには●を置けません．</source>
        <translation>no ● can go here.</translation>
    </message>
    <message>
        <source>ここには●が入ります．</source>
        <translation>a ● goes here.</translation>
    </message>
    <message>
        <source>&#x3000;破線の四角：数字を足すと良くなる所</source>
        <translation>   Dashed squares: where adding a number would help</translation>
    </message>
    <message>
        <source>青い枠：解によって●が入ったり入らなかったりするマス（%1 個）</source>
        <translation>Blue frames: cells with a ● in some solutions and not in others (%1)</translation>
    </message>
    <message>
        <source>青い枠：解がなくなる原因になっている数字やマス</source>
        <translation>Blue frames: the numbers and cells that leave no solution</translation>
    </message>
    <message>
        <source>問題を書き出す</source>
        <translation>Export puzzle</translation>
    </message>
    <message>
        <source>解答を書き出す</source>
        <translation>Export solution</translation>
    </message>
    <message>
        <source>印刷する問題を選ぶ</source>
        <translation>Choose puzzles to print</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>1マスの大きさを，ピクセル数で入れてください（%1 から %2）</source>
        <translation>Enter the size of one cell in pixels (%1 to %2)</translation>
    </message>
    <message>
        <source>1マスの大きさを，ミリメートルで入れてください（%1 から %2）</source>
        <translation>Enter the size of one cell in millimetres (%1 to %2)</translation>
    </message>
    <message>
        <source>「%1」はマスの大きさになりません．範囲の中の数を入れてください．</source>
        <translation>&quot;%1&quot; is not a cell size. Enter a number within the range.</translation>
    </message>
    <message>
        <source>この問題には解がないので，解答を書き出せません．</source>
        <translation>This puzzle has no solution, so the solution cannot be exported.</translation>
    </message>
    <message>
        <source>この問題には解が複数あるので，解答を書き出せません．</source>
        <translation>This puzzle has several solutions, so the solution cannot be exported.</translation>
    </message>
    <message>
        <source>時間内に解を求められなかったので，解答を書き出せません．</source>
        <translation>The solution could not be found in time, so it cannot be exported.</translation>
    </message>
    <message>
        <source>「%1」を書き出せませんでした．</source>
        <translation>Could not export &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>印刷できませんでした．プリンタの設定を確かめてください．</source>
        <translation>Could not print. Please check the printer settings.</translation>
    </message>
    <message>
        <source>解を求めています</source>
        <translation>Solving</translation>
    </message>
    <message>
        <source>問題を検証しています…</source>
        <translation>Checking the puzzle…</translation>
    </message>
    <message>
        <source>問題を作っています…</source>
        <translation>Making a puzzle…</translation>
    </message>
    <message>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>「%1」が見つかりません。
ファイル名を確かめてください。</source>
        <translation>&quot;%1&quot; was not found.
Please check the file name.</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>言語：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>システムの言語</source>
        <translation>The system&apos;s language</translation>
    </message>
    <message>
        <source>色：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>色覚の多様性に配慮した色</source>
        <translation>For colour-blind players</translation>
    </message>
    <message>
        <source>対称：</source>
        <translation>Symmetry:</translation>
    </message>
    <message>
        <source>対称の置き方</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>拡大・縮小</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>横の位置</source>
        <translation>Horizontal position</translation>
    </message>
    <message>
        <source>縦の位置</source>
        <translation>Vertical position</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>柱，数字 %1</source>
        <translation>pillar, number %1</translation>
    </message>
    <message>
        <source>数字のない柱</source>
        <translation>pillar without a number</translation>
    </message>
    <message>
        <source>白マス</source>
        <translation>white cell</translation>
    </message>
    <message>
        <source>，●あり</source>
        <translation>, lamp</translation>
    </message>
    <message>
        <source>，×あり</source>
        <translation>, cross</translation>
    </message>
    <message>
        <source>，照らされている</source>
        <translation>, lit</translation>
    </message>
    <message>
        <source>，照らされていない</source>
        <translation>, not lit</translation>
    </message>
    <message>
        <source>盤：%1行%2列，%3</source>
        <translation>Board: row %1, column %2, %3</translation>
    </message>
    <message>
        <source>Enter キーでカーソルを出し，矢印キーで動かします．パズル実行では Space キーで●を，X キーで×を置きます．</source>
        <translation>Enter shows the cursor and the arrow keys move it. In Play, Space puts a lamp (●) and X a cross (×).</translation>
    </message>
    <message>
        <source>問題のファイルを開きます</source>
        <translation>Opens a puzzle file</translation>
    </message>
    <message>
        <source>大きさを選んで新しい盤を作ります</source>
        <translation>Makes a new board of the size chosen</translation>
    </message>
    <message>
        <source>問題をファイルに保存します</source>
        <translation>Saves the puzzle to a file</translation>
    </message>
    <message>
        <source>解がただ一つかを調べます</source>
        <translation>Checks that the puzzle has exactly one solution</translation>
    </message>
    <message>
        <source>難易度を選んで問題を作ります</source>
        <translation>Makes a puzzle of the difficulty chosen</translation>
    </message>
    <message>
        <source>問題や解答を書き出し，印刷します</source>
        <translation>Exports and prints puzzles and solutions</translation>
    </message>
    <message>
        <source>問題の変更を取り消します</source>
        <translation>Undoes a change to the puzzle</translation>
    </message>
    <message>
        <source>取り消した変更をやり直します</source>
        <translation>Redoes a change undone</translation>
    </message>
    <message>
        <source>問題か途中のゲームを開きます</source>
        <translation>Opens a puzzle or a saved game</translation>
    </message>
    <message>
        <source>時計を動かし，最初から解き始めます</source>
        <translation>Starts the clock and the puzzle from the beginning</translation>
    </message>
    <message>
        <source>中断したところから続けます</source>
        <translation>Goes on from where the game was paused</translation>
    </message>
    <message>
        <source>最後の手を取り消します</source>
        <translation>Takes back the last move</translation>
    </message>
    <message>
        <source>時計を止めて盤を隠します</source>
        <translation>Stops the clock and hides the board</translation>
    </message>
    <message>
        <source>途中のゲームを手順と時間ごと保存します</source>
        <translation>Saves the game with its moves and time</translation>
    </message>
    <message>
        <source>次に決められるマスとその理由を示します</source>
        <translation>Shows the next cell that can be decided, and why</translation>
    </message>
    <message>
        <source>このフォルダの問題の一覧を開きます</source>
        <translation>Opens the list of this folder&apos;s puzzles</translation>
    </message>
    <message>
        <source>押している間，遊び方の説明を表示します</source>
        <translation>Shows how to play while it is held down</translation>
    </message>
    <message>
        <source>言語，色，対称を選びます</source>
        <translation>Chooses the language, the colours and the symmetry</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quits the game</translation>
    </message>
    <message>
        <source>問題編集とパズル実行を切り替えます</source>
        <translation>Switches between editing and playing</translation>
    </message>
    <message>
        <source>マスに置く柱の数字を選びます</source>
        <translation>Chooses the pillar&apos;s number for the cell</translation>
    </message>
    <message>
        <source>新しい盤の大きさを選びます</source>
        <translation>Chooses the size of the new board</translation>
    </message>
    <message>
        <source>作る問題の難易度を選びます</source>
        <translation>Chooses the difficulty of the puzzle to make</translation>
    </message>
    <message>
        <source>柱を置いたとき，対称の位置にも置きます</source>
        <translation>Puts a pillar at the symmetric place too</translation>
    </message>
    <message>
        <source>盤の拡大率</source>
        <translation>The board&apos;s zoom</translation>
    </message>
    <message>
        <source>盤を左右に動かします</source>
        <translation>Moves the board left and right</translation>
    </message>
    <message>
        <source>盤を上下に動かします</source>
        <translation>Moves the board up and down</translation>
    </message>
    <message>
        <source>解いた問題の記録はまだありません</source>
        <translation>No best times yet</translation>
    </message>
</context>
<context>
    <name>velutorim::rules</name>
    <message>
        <source>数字のまわりが満杯</source>
        <translation>Number satisfied</translation>
    </message>
    <message>
        <source>残りのマスがすべて●</source>
        <translation>All remaining cells are lamps</translation>
    </message>
    <message>
        <source>照らせるのは一か所だけ</source>
        <translation>Only one cell can light it</translation>
    </message>
    <message>
        <source>どの置き方でも同じ</source>
        <translation>Same in every placement</translation>
    </message>
    <message>
        <source>照らせないマスができる</source>
        <translation>A cell would stay dark</translation>
    </message>
    <message>
        <source>数字の●が足りなくなる</source>
        <translation>A number would lack lamps</translation>
    </message>
    <message>
        <source>二つの数字を合わせて考える</source>
        <translation>Two numbers together</translation>
    </message>
    <message>
        <source>数字と照らし方を合わせて考える</source>
        <translation>A number and a lighting together</translation>
    </message>
    <message>
        <source>二つのマスの照らし方を合わせて考える</source>
        <translation>Two cells&apos; lightings together</translation>
    </message>
    <message>
        <source>仮に●を置くと矛盾</source>
        <translation>A lamp here leads to a contradiction</translation>
    </message>
    <message>
        <source>仮に●なしにすると矛盾</source>
        <translation>No lamp here leads to a contradiction</translation>
    </message>
    <message>
        <source>正解の配置から</source>
        <translation>From the solution</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここには●が置かれます．</source>
        <translation>Try every way of placing lamps around the number in the grey frame: each one puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここには●が置かれません．</source>
        <translation>Try every way of placing lamps around the number in the grey frame: none puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わせでもここには●が置かれます．</source>
        <translation>Try every combination of lamp placements around the two numbers in the grey frames: each one puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わせでもここには●が置かれません．</source>
        <translation>Try every combination of lamp placements around the two numbers in the grey frames: none puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでもここには●が置かれます．</source>
        <translation>Try every combination of the lamps around the number in the grey frame with the places of a lamp that lights the cell in the grey frame: each one puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでもここには●が置かれません．</source>
        <translation>Try every combination of the lamps around the number in the grey frame with the places of a lamp that lights the cell in the grey frame: none puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでもここには●が置かれます．</source>
        <translation>Try every combination of the places of the lamps that light the two cells in the grey frames: each one puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでもここには●が置かれません．</source>
        <translation>Try every combination of the places of the lamps that light the two cells in the grey frames: none puts a lamp here.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりにはこれ以上●を置けないので，ここには●が入りません．</source>
        <translation>The number in the grey frame cannot take any more lamps around it, so no lamp goes here.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりで●を置けるマスは足りない数だけしか残っていないので，ここにも●が入ります．</source>
        <translation>Around the number in the grey frame, only as many free cells are left as lamps are still missing, so this cell gets a lamp too.</translation>
    </message>
    <message>
        <source>灰色の枠のマスを照らせる●の置き場所は，もうここしか残っていません．</source>
        <translation>This is the only place left for a lamp that can light the cell in the grey frame.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりの●の置き方をすべて試すと，どの置き方でもここの答えは枠の色のとおりになります．</source>
        <translation>Try every way of placing lamps around the number in the grey frame: in each one, this cell comes out as its frame colour shows.</translation>
    </message>
    <message>
        <source>ここに●を置くと，灰色の枠のマスを照らせる場所がなくなります．</source>
        <translation>A lamp here would leave no place to light the cell in the grey frame.</translation>
    </message>
    <message>
        <source>ここに●を置くと，灰色の枠の数字のまわりで●を置けるマスが足りなくなります．</source>
        <translation>A lamp here would leave too few cells for lamps around the number in the grey frame.</translation>
    </message>
    <message>
        <source>灰色の枠の二つの数字について●の置き方を組み合わせてすべて試すと，どの組み合わせでもここの答えは枠の色のとおりになります．</source>
        <translation>Try every combination of lamp placements around the two numbers in the grey frames: in each one, this cell comes out as its frame colour shows.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりの●の置き方と，灰色の枠のマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでもここの答えは枠の色のとおりになります．</source>
        <translation>Try every combination of the lamps around the number in the grey frame with the places of a lamp that lights the cell in the grey frame: in each one, this cell comes out as its frame colour shows.</translation>
    </message>
    <message>
        <source>灰色の枠の二つのマスを照らす●の置き場所を組み合わせてすべて試すと，どの組み合わせでもここの答えは枠の色のとおりになります．</source>
        <translation>Try every combination of the places of the lamps that light the two cells in the grey frames: in each one, this cell comes out as its frame colour shows.</translation>
    </message>
    <message>
        <source>ここに●を置いたとして考えを進めると，灰色の枠のところで矛盾が起きるので，ここには●が入りません．</source>
        <translation>Suppose a lamp goes here and follow where it leads: a contradiction comes up at the grey frame, so no lamp goes here.</translation>
    </message>
    <message>
        <source>ここに●を置かないとして考えを進めると，灰色の枠のところで矛盾が起きるので，ここには●が入ります．</source>
        <translation>Suppose no lamp goes here and follow where it leads: a contradiction comes up at the grey frame, so a lamp goes here.</translation>
    </message>
    <message>
        <source>ここは論理だけでは決まりません．正解の配置から答えを示します．</source>
        <translation>Logic alone does not decide this cell. The answer is shown from the solution.</translation>
    </message>
    <message>
        <source>このマスを照らせるのは，ここに置く●だけです．</source>
        <translation>Only a lamp placed here can light this cell.</translation>
    </message>
    <message>
        <source>灰色の枠のマスはどこからも照らせなくなります．</source>
        <translation>the cell in the grey frame can no longer be lit from anywhere.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりの●が多すぎます．</source>
        <translation>the number in the grey frame has too many lamps around it.</translation>
    </message>
    <message>
        <source>灰色の枠の数字のまわりに●が足りなくなります．</source>
        <translation>the number in the grey frame can no longer get enough lamps around it.</translation>
    </message>
    <message>
        <source>●どうしが照らし合ってしまいます．</source>
        <translation>two lamps light each other.</translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>むずかしい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>かんたん</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>推測が必要です</source>
        <translation>Needs guessing</translation>
    </message>
</context>
</TS>
