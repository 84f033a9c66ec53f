# Three walk home, and one falls behind.

@1 downtown night
[wait 0.5] [music off]
[music 24] [fade]
@3 street night down
帰り道の商店街は、半分シャッターで、\nなのに、どの店も祭りみたいに見えた。\n同じ道を、昼間は葬列の気分で歩いた。
@4 street night down | kano dark date | close
kano: ところで、[ギャル]ちゃん。\n工房には近づけないでって、\nお願いしましたよね。
@5 street night down | gal evasive scratch date
gal: 敬語やめて。道に迷ったんだって。\n右と左、まちがえてさー。
@6 street night down | kano doubt left date | gal wry right date
kano: 実家に帰る道を？
@7 street night down | gal pout crossed date | close
gal: ……だって、こいつ、本気で\n死にそうな顔してたんだもん。\nあと一か月は、もたないって。
@8 street night down | kano sad clasp date | close
kano: ……うん。ごめんね、ふたりとも。\n驚かせたくて、苦しめてたら、\nなんのための靴か、わからないね。
@9 street night down | kano surprised left date | ore tender right
ore: おあいこだよ。俺は八か月だ。\nおつりを払わなきゃいけないくらいだ。
@10 street night down | kano smile point date
kano: じゃあ、きょう見たものは、\n来月までに忘れておいて。\nちゃんと驚いてほしいから。
@11 street night down | ore grin hip
ore: まかせてくれ。見なかったことにするのは、\nこの町でいちばん得意だ。
@12 street night down | ore wry walk | kano pout reach to-arm left date | gal laugh reach to-arm right date | wide
両側から、同時にたたかれた。\n底のない右足をかばって、\n俺はふたりのあいだを、ひょこひょこ歩く。
@13 street night down | old_sneaker broken
足の裏に、じかに地面がある。\n冷たくて、ざらざらして、\n三月以来の感触だった。
@14 street night down | ore think left | gal surprised right date
ore: そうだ。知ってたら、教えてほしい。\nあの晩のあの子、\nちゃんと家まで帰れたんだろうか。
@15 street night down | gal tender date | close
gal: ……帰れたってさ。\nぶかぶかで、三回ころんで、\nでも、すっごいあったかかったって。
@16 street night down | ore moved | close
ore: そっか。よかった。\n……ああ、ほんとによかった。
@17 street night down | kano laugh left date | ore shy right
kano: [俺]くん、こっち。肩、貸すよ。\nせーの。右、左。右、左。
@18 street night down | ore smile right x=-30 | kano laugh reach to-arm left date x=30 | tilt
俺がよろけると、[カノジョ]もよろけた。\nそのうちに、よろけかたがそろってきた。
@19 street night down | kano away distant x=-55 date | ore away distant x=55
[tap]
@20 street night down | gal sad date | wide
足音がひとつ減ったのに気づいたのは、\n肉屋の角を過ぎてからだった。 [music off fade]
@21 street night down | gal tender date | face
[ギャル]は街灯の下で、\n俺たちの足もとを見ていた。\n占いの結果が出た、という顔だった。
@22 street night down | gal grin wave date
gal: あー、ウチ、シフトあったわ。\n探偵ごっこは、これにて解散！
@23 street night down | gal away date | wide
gal: じゃね、ボロくん。\n……お幸せに、とか、言わせんなし。
@24 street night down | gal grin wave distant date | kano worried left x=-40 date | ore neutral right x=40
手をふって、角を曲がっていった。\nわらじ屋は、反対の方角だ。\nほんとうに、道に迷う子なのかもしれない。
[wait 0.5] [hide-bar]
@25 sky night
[fade]
-> 1200 1100
