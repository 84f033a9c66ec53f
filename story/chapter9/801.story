# Ending 3: the two women go over their notes, then turn round.
!ending 3

@1 apartment night
[wait 0.5] [music 5]
@2 kano_room night drawn | kano closed cover left home | gal closed cover right home | low_table
[tap]
kano: ……切れた？　切れたね。\nもう、いいよ。
@3 kano_room night drawn | gal laugh fists home | close
gal: っはー、死ぬかと思った！\n「最近のテレビは、よく笑うから」！
@4 kano_room night drawn | kano laugh cover left home | gal laugh point right home | low_table | tilt
kano: あははははっ！　だめ、おなか痛い！\n[ギャル]ちゃんが吹きだすからだよ！ [shake 2 1.2]
@5 kano_room night drawn | gal grin peace home
gal: ごめんて。で、記録係さん。\n結果発表、いっとく？
@6 kano_room night drawn | dim | notebook
kano: はい。観察日記、七日目。\n被験者は、路地まで来て、見て、\n自分から見なかったことにしました。
@7 kano_room night drawn | gal pout crossed home
gal: くっそー。ウチの賭けは「水曜でリタイア」。\nテープ巻いて走れるようにしたの、ウチだし。\n完全に敵に塩じゃん。
@8 kano_room night drawn | kano smirk chin home | close
kano: わたしは「最後まで見て、ふり向かない」。\nぴったり賞だから、あんみつ三杯ね。\nあの映画の探偵と、おんなじだったね。
@9 kano_room night drawn | kano smile left home | gal wry drink mug right home | low_table
gal: 動く前にウチに報告、って言ったら、\nほんとに全部くるし。即、横流し。\n「報告します。起きました」とか。
@10 kano_room night drawn | kano tender home | close
kano: でも、途中でやめたがってたよね。\n「やっぱ、かわいそうじゃね？」って。
@11 kano_room night drawn | gal cold home | close
gal: みぞれの恩人だしね。ちょっとは思ったよ。\nけどアイツ、ウチのこと、\n一回も人として見なかったから。
@12 kano_room night drawn | kano cold home | close
kano: うん。見ないの、あの人。\nわたしのことも、九百七十日。
@13 kano_room night drawn | gal dark peace home
gal: だから治った。きれいさっぱり。
@14 kano_room night drawn | kano think chin home | low_table
kano: ……でもね。ひとつだけ、\nどうしても計算が合わないの。
@15 kano_room night drawn | kano think left home | gal surprised right home | low_table
gal: ん？　どこ？
@16 kano_room night drawn | kano smile phone home
kano: あ、待って。被験者から。\n「ありがとう。俺は幸せ者です」 [effect SE_PHONE_VIB]
@18 kano_room night drawn | gal doubt home | close
gal: うわ。仕上がってんね。\n……で、合わないって？
@19 kano_room night drawn | dim | kano serious home | close
kano: 分かれ道のたびに、あの人、止まるの。\nぴたっと。まばたきもしないで。\nそれから急に、人が変わったみたいに\n答えを言うんだよ。
@20 kano_room night drawn | dim | gal serious phone home
gal: こっちにも来た。同じ文。\n……それ、靴にも出てた。\n止まって、隠れて、また歩いて。\nなんか、誰かの返事を待ってる感じ。 [effect SE_ZAVO2]
@22 kano_room night drawn dark | kano cold left home | gal neutral right home
kano: 誰かが、選んでるんだよ。\nわたしたちのメッセージを横から読んで、\n好かれてるかどうか、ハートで測って。
@23 kano_room night drawn dark | gal cold home | face
gal: じゃあ、ウチにあんな口きかせたのも、\nボロくんじゃなくて、そいつ？\nほかの答えも、あったのに？
@24 kano_room night drawn dark | kano away left home | gal away right home
kano: うん。どうなるか、見たかっただけ。\nわたしたちと、おんなじ。\n探偵のうしろに、もうひとりいたの。
gal: へえ。どっち向けばいい？\n……あ、いい。わかった。\n次にさわったら、そこね。
[fade]
@25 black
[カノジョ]・[ギャル]: ねえ。\n――いつまで見てるの？
@26 still17
[tap]
@27 black | kano dark x=-150 home | gal dark x=150 home | close | horror
[wait 0.1] [effect SE_HORROR]
