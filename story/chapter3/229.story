!chapter-end

@1 park night | gal shy hip
[wait 0.5] [music 8]
gal: お礼とかいいし。かゆいし。\n……よし、決めた。その浮気調査、\nウチが相棒やったげる。
ore: えっ。いや、なんで。\n会って一時間の客だよ、俺。
@2 | gal smirk point | close
gal: その足で尾行とか、見てらんないから。\nルールはふたつ。動く前に、ウチに報告。\nあと、そのビルには絶対近づかない。
@3 | gal grin left | ore doubt chin right
ore: いちばん怪しい場所だろ？
@4 | gal wry phone
gal: だ、だからじゃん。本丸は最後っしょ。\nほら、スマホ出す。ZAVO交換。
@5 | lace_strap
きらきらのスマホに、一本だけ、\n地味なミント色のひもが結んである。\nどこかで見た色だ。酔いで、出てこない。
@6 | gal sad | close
gal: ……ねえ。靴はウソつかないよ。\nつくのは、上に乗ってるほう。\nでもウソにも、いろいろあるし。
@7 | gal wink wave back
gal: だから今夜は寝な、ボロくん！\nだいじょぶ、髪の長い子は一途だって！
@8 | gal away distant right | ore away far-left
ore: ……うん。おやすみ。\n気をつけて帰れよ、相棒。
@9 residential night | ore smile walk
[fade]
@10 | ore doubt | close | think
静かな靴で、家の前まで来て、止まった。\nビルの話はした。男の話もした。\n――[カノジョ]の髪の話なんて、\n俺は、いつしただろう。
@11 sky night
[wait 0.1]
