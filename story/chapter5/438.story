!cleared-road

@1 crossing dusk | kano date serious left | ore serious right
[wait 0.5] [music off]
@2 | ore serious | close pan-right
ore: あした、誰と会うんだ。\n三時に、いつもの場所で。
@3 | kano date closed | close pan-left
kano: ……そこまで、聞いてたんだ。
@4 | kano date cold left | ore worried right
ore: 聞こえたんだ。\n鍵も、袋も、見えただけで。
@5 | kano date angry fists | close tilt pan-left | shock
kano: 見えただけ？　ぜんぶ覚えてるのに？\nきょう一日、わたしの隣で、\n証拠を集めてたの？ [music 11] [shake 2 1]
@6 | ore fluster wave
ore: ちがう。\nきょうは、やめようって決めて来たんだ。
@7 | kano date cold | face
kano: ……きょう「は」。\nじゃあ、きのうまでは、してたんだね。
@8 | kano date cry fists
kano: わたし、うれしかったんだよ。\nよく目が合うなあって。\nばかみたい。見張られてただけなのに。
@9 | ore serious | close pan-right
ore: 見張ってない。見てたんだ。\n顔を見ようって、それだけ思ってた。
@10 | kano date pout left | ore serious right
kano: 同じだよ。どこがちがうの。
@11 restaurant day | kano date laugh cover left | ore laugh right | dinner_table lunch | flashback
ore: 見張ってたら、あんなに笑えないよ。\n先生のまねで、水を噴きかけたんだぞ。
@12 | kano date sad | close | flashback
ore: でも、ちゃんと見たら、見えちゃうんだ。\n笑ったあとで、毎回、\nちょっと苦しそうな顔をするのも。
@13 crossing dusk | kano date surprised | close pan-left
kano: ……してないよ、そんな顔。
@14 | kano date worried left | ore serious point right flip
ore: 六回してた。\n数えたんだ。[カノジョ]のまねをして。
@15 | ore worried | close pan-right
ore: 誰と会うのかより、ほんとは、\nなんであんな顔をするのかが知りたい。
@16 | kano date sad cover | close pan-left
kano: ずるいよ。\nずっと、なんにも聞かなかったくせに。
@17 crossing dusk train | kano date cry
kano: どうして、いまなの。\nあと少しっていうときに、\nどうして急に、ちゃんとするの。
@18 crossing dusk | kano date sad left | ore sad right | wide
ore: ……遅くなって、ごめん。 [music off fade]
@19 | kano date closed | close pan-left
kano: …………。\n七回だよ。映画館でも、一回した。
@20 | ore tender | close pan-right
ore: 暗くて、見のがした。
@21 crossing night | kano date sad clasp
kano: わたしね、ないしょで働いてるの。\n鍵は、そこの。電話も、そこの。\nあした会うのは、そこの偉い人。 [music 12]
@22 | kano date sad left | ore surprised right
ore: 働いてる……？\nなんで、それを隠すんだ。
@23 | kano date evasive | close pan-left
kano: ほしいものが、あるから。\nお店では、買えないものなの。
@24 | plasters date
kano: この指も、そのせい。\n向いてないって、毎日思う。\nでも、途中でやめたくないの。
@25 | kano date wry bend
kano: 偉い人はね、七十歳のおじいさん。\n腰も、こんなに曲がってるの。\n……ほんとだよ？
@26 | kano date sad | close pan-left
kano: 何がほしいかは、まだ言えない。\n言ったら、こわれちゃうから。
@27 | ore worried | close pan-right
ore: 言っただけで、こわれるものなんて……。
@28 | kano date neutral | face
kano: [俺]くんには、ない？\nこわしたくなくて、\n黙ってるうちに、言えなくなったこと。
@29 | kano date tender left | ore sad right | wide
kano: ……ひとつも、ない？ [music off fade]
[tap]
@30 | dim | item_memo
ore: …………ある。\nあるよ。ひとつ。
@31 | kano date tender | close pan-left
kano: うん。\nいまは、聞かないでおいてあげる。
@32 | ore sad | close pan-right
ore: じゃあ俺も、聞けないな。\n……いつまで、黙ってればいい？
@33 | kano date worried clasp
kano: あと一か月だけ、待って。
@34 | kano date moved | close pan-left
kano: そのときが来たら、ぜんぶ言う。\nどんな顔をされても、逃げないから。
@35 | kano date moved left | ore tender right
ore: わかった。待つよ。\n待つのと、黙るのは、得意なんだ。
@36 | kano date laugh cover | close pan-left
kano: 知ってる。\n……ね、少し歩かない？\nこの顔じゃ、電車に乗れないよ。
[fade]
-> 439
