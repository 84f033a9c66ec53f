!cleared-road
!bad-end retry 5

@1 residential night | ore laugh walk | wide
[wait 0.5]
@3 ore_room night
[music 1 fade] [fade]
@4 | ore closed drink home
kano> 夕方はありがと。ふたりきりだと緊張するね。彼には内緒ね
@5 | ore smile phone home
風呂あがりに、通知が鳴った。\nきのうはあんなにこわかった音が、\nいまは小鳥のさえずりに聞こえる。
@6 | ore grin phone home | close
[カノジョ]からだ。\nお礼を送る相手とは、俺のことだったのか。 [thread-list] [phone-open]
@7 | ore neutral phone home | close
[thread kano]
@8 | ore doubt phone home | close
……夕方？\n俺たちが仲直りしたのは、夜だ。\n夕方に彼女といたのは、あの背の高い――
@9 | ore surprised phone home | focus
いや、待て。いたじゃないか、俺も。\n講義室で。五分くらい。\nまちがいなく、ふたりきりだった。
@10 hearts | ore shy phone home
ore: 緊張してたのか……。\n二年八か月もつきあって、まだ……。\nかわいいなあ、もう。
@11 ore_room night | ore think chin home
残る謎は、「彼」である。\n俺に送ってきた以上、俺ではない。\n内緒にしないと困る男といえば――
@12 burst | gonda laugh peace
ゴンダだ。\nあいつに知れたら、全学が知る。\nすべてのつじつまが、音を立てて合った。
@13 sparkle | ore moved clasp home
二日つづけて送り先をまちがえる人など、\nいるはずがない。\nよってこれは、俺への恋文である。
@14 ore_room night | ore tender phone home
消えてしまわないうちに、保存しよう。\nなんとなく、\n彼女があわてて取り消しそうな気がする。 [screenshot]
@15 | dim | item_screenshot
[{item}]を手に入れました [get ITEM_SS]
ore: 一生の宝物にしよう。\n……お、ほんとに取り消された。\n照れ屋だなあ。 [phone-close]
@16 | ore laugh clasp home | dream
胸の奥で、何かが小さく鳴った気もする。\nぺた、と。\n……まあ、いいか。\n今夜は、よく眠れそうだ。
