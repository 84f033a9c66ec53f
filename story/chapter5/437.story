@1 crossing dusk | kano date serious left | ore serious right
[wait 0.5] [music off fade]
@2 | ore closed | close pan-right
息を吸った。崖の手前で、足が勝手に、\n花の咲いているほうへ曲がった。
@3 | ore shy fists | close pan-right | petals ginkgo
ore: 好きだ。\n……聞きたいことは、ない。それだけ。 [music 15 fade]
@4 | kano date surprised | close pan-left
kano: え……。\nい、いま？　この流れで？
@5 | kano date fluster left | ore serious right
ore: パセリをくれるところも、\n鳩を二回数えるところも。\n鍵が何本あっても、好きだ。
@6 | kano date shy cover | close pan-left
kano: ……いま言うの、\nずるいよ。 [small]
@7 | ore wry scratch
ore: うん。自分でも、そう思う。
@8 | kano date moved clasp
kano: それ、百八十七日ぶりだよ。\n前のは、寝言だったし。
@9 | kano date moved | close pan-left
kano: わたし、覚悟してたのに。\n何を聞かれても、ちゃんと答えようって。\nひざ、こんなに笑ってるのに。
@10 | kano date closed x=-145 | ore shy x=145 | close
kano: ちょっとだけ、肩かして。\n十かぞえたら、返すから。
@11 sky dusk
ore: ……十、過ぎたよ。
@12 crossing dusk | ore tender x=100 | kano date closed x=-60 y=80 | close tilt | dream
kano: いま、六の途中。\nきょうの六は、長いの。
@13 crossing dusk train | kano date closed x=-30 y=25 | ore closed x=45 | wide | petals ginkgo
電車を、二本見送った。\n髪から、秋の日なたの匂いがした。\nこれでいい。これが正解だ。
@14 crossing dusk | ore neutral | face
幸せな頭で、いまの会話を巻き戻す。\nもう一度、味わおうとして――\n足りないものに気づいた。 [music off fade]
@15 | kano date closed left | ore worried right | think
「わたしも」が、ない。\nいつもなら、言い終わる前に返ってくるのに。
@16 | ore worried | close pan-right
ore: あの……ちなみに、\nそちらは、いかがでしょうか。
@17 | kano date sad | close pan-left
kano: それが、ひとつだけの質問？\n……だめ。さっき、ないって言ったもん。
@18 | kano date tender clasp
kano: あしたが終わったら、返事するね。\nいまのわたしが言うと、\n隠しごとの味が、ついちゃうから。
@19 | kano date tender left | ore sad right
ore: あしたが終わると、\n何が変わるんだ？
@20 station_front dusk | kano date tender wave
kano: ふたつめ。\n……肩、ありがとう。あったかかった。
@21 | kano date away distant
[wait 2] [effect SE_WALK_W]
@22 sky dusk
[wait 2]
-> 417
