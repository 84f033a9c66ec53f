!cleared-road

@1 street night | kano away distant x=-70 | ore away distant x=70
[wait 0.5] [music 12]
@2 sky night
[tap]
@3 park night
[fade]
@4 | kano sad left | ore sad right | wide
kano: 千二百歩。\n[俺]くんが、こんなに長く黙ってたの、\n初めてだね。
@5 | ore worried | close
あおば公園の、街灯の下。\n千二百歩かけて用意した言いわけは、\nどれも、口に出す前から負けていた。
@6 | ore closed clasp
ore: ごめん。疑った。\n俺、きのうの朝から、ずっと疑ってた。
@7 | kano neutral | close
kano: わたしが、ほかの人と会ってるって？\n……それで、どんな気持ちだった？
@8 | ore think | think
かっこいい答えは、見つからなかった。\nしかたなく、ほんとうのことを言った。
@9 | ore sad | close
ore: 足の裏が、ずっと冷たかった。\n靴の穴のせいじゃ、ないと思うんだ。
@10 | kano surprised cover
kano: ……ふふ。なにそれ。\nずるいなあ。怒ってたのに。
@11 | kano shy | close
kano: 白状するとね、少しうれしかったの。\n[俺]くんが追いかけてきてくれるなんて、\n思ってなかったから。
@12 | kano tender left | ore surprised right
そういえば、追いかけたのは初めてだ。\n俺はいつも、待つか、あきらめるかだった。
@13 | kano sad clasp
kano: わたしも、ごめんね。\n隠しごとって、いやだね。\n持ってるだけで、毎日重くなるの。 [music off fade]
@14 | kano neutral | face
kano: [俺]くんは、ないの？\nわたしに、隠してること。
@15 | ore wry | close
ore: ……ないよ。\nあるわけないだろ。 [music 4]
@16 ore_room night | gift_sneakers
一瞬、白いものが頭をよぎった。\nミント色のひもの、きれいな靴。\n……いまは、関係ない。
@17 park night | kano neutral | close
kano: ひとつも？\nいまなら、なんでも許しちゃうよ。\n今夜だけの、大安売り。
@18 | ore evasive | face
せっかく仲直りしかけているのだ。\nここで余計な荷物を下ろして、\n彼女の足に落とすことはない。
@19 | kano neutral left | ore smile right
ore: ひとつも。\n俺は、見たまんまの男だよ。
@20 | kano closed | close
kano: ……そっか。\nうん。わかった。
@21 | kano tender clasp
kano: じゃあ、仲直りしよっか。\nこっちに来て。あと二歩。
@22 | kano closed x=-90 | ore shy x=90 | close
[music off fade]
@23 still3
[wait 1.5]
@24 hearts | ore moved | close
あたたかかった。\n顔は見えないけれど、彼女もきっと、\n目を閉じて笑っているにちがいない。 [music 31 fade]
@25 park night | kano smile clasp | dream
kano: もう、つけてきたりしない？\nわたしがどこにいても？
@26 | ore laugh hip | dream
ore: しない。一生しない。\n路地で見かけても、目をつぶる。
@27 sparkle | kano smile left | ore laugh peace right
初めてのけんかは、四十分で終わった。\n雨が降る前に、地が固まった。\n俺たちは、天才かもしれない。
@28 park night | kano tender wave | wide | dream
kano: よかった。じゃあ、おやすみなさい。\nわたし、これから\nお礼を送らなきゃいけない人がいるから。
@29 sky night | dream
[fade]
-> 21
